#pragma once
#include <QString>

// Where the trainer keeps its settings: below the organisation "Orbelin",
// with the key and value names the trainer has always used.
namespace ui {

inline const QString kSettingsOrganisation = QStringLiteral("Orbelin");
inline const QString kSettingsApplication = QStringLiteral("Orbelin");
inline const QString kEnvironmentGroup = QStringLiteral("Environment");
inline const QString kMainFormGroup = QStringLiteral("Environment/FormPropery/MainForm");
inline const QString kSelectTeamFormGroup = QStringLiteral("Environment/FormPropery/SelectTeamForm");

// Window states as stored: 0 normal, 1 minimised, 2 maximised.
inline constexpr int kStateNormal = 0;
inline constexpr int kStateMinimised = 1;
inline constexpr int kStateMaximised = 2;

} // namespace ui
