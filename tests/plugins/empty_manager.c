/* A shared object in the plug-in manager's place that is no manager: it
   exports none of the manager's entries. */
int ZNLMTestEmpty_answer(void) { return 42; }
