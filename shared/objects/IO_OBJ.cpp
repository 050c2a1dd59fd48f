// The object loader. No object file is read yet: every request finds no model.
#include "IO_OBJ.h"

int build_obs(float x_cent, float z_cent, float psi, float dh, std::string basic_path, int object_type,
              int build_type)
{
  (void)x_cent;
  (void)z_cent;
  (void)psi;
  (void)dh;
  (void)basic_path;
  (void)object_type;
  (void)build_type;
  return -1;
}
