#pragma once

/// The build of this program (`pcver`): it stamps new data, and data of an
/// older build are brought up to it.
inline constexpr char kProgramBuild[] = "838";

/// The edition (`pverzio`): its report year in the first two characters ("23": the reports
/// of 2023), its name in the first five.
inline constexpr char kEdition[] = "23DAV.08 (2024.06.18.)";
