#include "WRL_STG.h"

wrl_stg_struct wrl_stg{};
