#pragma once
// A chart computed on the fly from libnova's theories (VSOP87, ELP 2000-82B,
// the Pluto series) with trigonometric Placidus cusps: what the built-in
// tables stand in for. Used to check the engine and to time it against.

namespace kelmora::reference {

struct Chart {
  double longitudes[11];  // [1] Sun .. [10] Pluto, apparent, degrees 0..360
  double cusps[13];       // [1] Ascendant .. [12], Placidus, degrees 0..360
  double ramc;            // degrees
};

// jdUt: the moment as a Julian date in UT; deltaT: TT - UT in seconds;
// longitude east and latitude north in degrees.
Chart ComputeChart(double jdUt, double deltaT, double longitude, double latitude);

}  // namespace kelmora::reference
