#pragma once

// The 2024 CPP, QPP and EI figures of Schedules 8 and 13, RC381, CPT20 and T2204.
namespace CppEi2024 {

// Pensionable earnings.
constexpr double kYampe = 73200.0;            // additional maximum pensionable earnings
constexpr double kYmpe = 68500.0;             // maximum pensionable earnings
constexpr double kBasicExemption = 3500.0;
constexpr double kSecondAdditionalBand = 4700.0;  // YAMPE - YMPE
// Ceiling of the earnings subject to base and first additional contributions (YMPE - exemption).
constexpr double kBaseEarningsCeiling = 65000.0;

// Employee rates; a self-employed person pays both halves.
constexpr double kCppBaseRate = 0.0495;
constexpr double kQppBaseRate = 0.054;
constexpr double kFirstAdditionalRate = 0.01;
constexpr double kSecondAdditionalRate = 0.04;
constexpr double kCppEmployeeRate = 0.0595;   // base and first additional
constexpr double kQppEmployeeRate = 0.064;
constexpr double kCppBaseMaximum = 3217.50;
constexpr double kQppBaseMaximum = 3510.0;
constexpr double kFirstAdditionalMaximum = 650.0;
constexpr double kSelfEmployedBaseMaximum = 6435.0;
constexpr double kSelfEmployedFirstMaximum = 1300.0;
constexpr double kSelfEmployedSecondMaximum = 376.0;
// The base share of a CPP contribution as the form prints it (4.95 / 5.95).
constexpr double kCppBaseShareOnForm = 0.831933;

// Employment insurance.
constexpr double kMaxInsurableEarnings = 63200.0;
constexpr double kEiRate = 0.0166;
constexpr double kEiRateQuebec = 0.0132;
constexpr double kEiMaximum = 1049.12;
constexpr double kEiMaximumQuebec = 834.24;
// Below this much insurable earnings every premium comes back.
constexpr double kEiRefundThreshold = 2000.0;

constexpr int kMonths = 12;
} // namespace CppEi2024
