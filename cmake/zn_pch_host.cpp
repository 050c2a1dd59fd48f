// The one source of the targets that build a precompiled header the
// libraries or the tests of the tree share (cmake/ZnShared.cmake).
