// What the hydraulic figures were worked out from: the fittings sheet as it reads (a fitting
// without a price counts none) and the design. The prices feed the cost item alone and are not
// among them.
#pragma once

#include <array>
#include <cstdint>
#include <tuple>

struct HydraulicInputs {
  // The fittings': the six counts in record order, the additional drop, the field's drop as the
  // window shows it, the pipe length, and the connection (its two counts only when it is the mixed
  // one).
  std::array<int32_t, 6> fittingCounts{};
  float additionalDrop = 0;
  float fieldDrop = 0;
  float pipeLength = 0;
  int32_t connection = 0;
  int32_t inSeries = 0;
  int32_t inParallel = 0;
  // The design's: the collectors, the pipes of the main window, the static height and the tanks'
  // exchangers (the second only in a design with two tanks).
  int32_t collectors = 0;
  float unitFlow = 0;
  float unitPressureDrop = 0;
  float absorberVolume = 0;
  float outdoorPipes = 0;
  float indoorPipes = 0;
  int32_t pipeDiameter = 0;
  float staticHeight = 0;
  int32_t tanks = 0;
  float tank1PressureLoss = 0;
  float tank1ExchangerVolume = 0;
  float tank2PressureLoss = 0;
  float tank2ExchangerVolume = 0;

  bool operator==(const HydraulicInputs& other) const;
  bool operator!=(const HydraulicInputs& other) const { return !(*this == other); }

 private:
  auto WindowTie() const {
    return std::tie(fittingCounts, additionalDrop, fieldDrop, pipeLength, connection, inSeries,
                    inParallel);
  }
  auto DesignTie() const {
    return std::tie(collectors, unitFlow, unitPressureDrop, absorberVolume, outdoorPipes,
                    indoorPipes, pipeDiameter, staticHeight, tanks, tank1PressureLoss,
                    tank1ExchangerVolume, tank2PressureLoss, tank2ExchangerVolume);
  }
};

inline bool HydraulicInputs::operator==(const HydraulicInputs& other) const {
  return WindowTie() == other.WindowTie() && DesignTie() == other.DesignTie();
}

// The hydraulic figures: the installation's pressure drop and the record's results.
struct HydraulicFigures {
  float installationPressureDrop = 0;
  float totalPressureDrop = 0;
  float pumpHead = 0;
  float pumpFlow = 0;
  float vesselVolume = 0;
  float collectorWaterVolume = 0;
  float exchangerWaterVolume = 0;
  float pipeWaterVolume = 0;
  float totalWaterVolume = 0;
};

// The hydraulics of a design: its figures with the inputs they were computed from.
struct HydraulicResult {
  HydraulicInputs inputs;
  HydraulicFigures figures;
};
