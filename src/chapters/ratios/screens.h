#pragma once

/// Puts the ratio screens on the menu ("Mutatószámok  /  1" and "/  2").
void registerRatioScreens();
