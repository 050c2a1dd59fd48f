// Shared by the element aerodynamics files only.
#pragma once

// A value that runs linearly from the part's root to its tip, taken at the
// middle of element el of els; a part without elements gets the mean.
inline float span_blend(float root, float tip, int el, int els)
{
  if (els == 0) return (root + tip) * 0.5f;
  return root + (tip - root) * (static_cast<float>(el) + 0.5f) / static_cast<float>(els);
}

// Mach number of air moving at v_msc through air whose speed of sound is
// a_msc. Without a speed of sound (the atmosphere not yet set) the flow is
// taken as incompressible rather than infinitely fast.
inline float mach_of(float v_msc, float a_msc)
{
  return a_msc > 0.0f ? v_msc / a_msc : 0.0f;
}
