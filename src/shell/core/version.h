#pragma once

/// The build of this program (`pcver`): it stamps new data, and data of an
/// older build are brought up to it.
inline constexpr char kProgramBuild[] = "838";
