/*
 * Holds the action names that `CommonExtension` passes to `send`, which writes them unchanged into
 * the envelope's "action" field, so a changed spelling changes what the native side receives.
 */
#pragma once

/// The actions that the native side of `CommonExtension` knows.
namespace NativeMethodName {

inline constexpr char helloWorld[] = "helloWorld";
// Also begins the callback ids of its action, as the two web server names do for theirs.
inline constexpr char helloWorldAsync[] = "helloWorldAsync";
inline constexpr char getProcessorArchitecture[] = "getProcessorArchitecture";
inline constexpr char getDeviceID[] = "getDeviceID";
inline constexpr char getKeyboardHeight[] = "getKeyboardHeight";
inline constexpr char openAppByDefaultLauncher[] = "openAppByDefaultLauncher";
inline constexpr char calculateCRC32[] = "calculateCRC32";
inline constexpr char shareFile[] = "shareFile";
// Both gallery actions begin their callback ids with "gallery" instead of their names.
inline constexpr char copyFileToiOSGalleryAsync[] = "copyFileToiOSGalleryAsync";
inline constexpr char copyFileToAndroidGalleryAsync[] = "copyFileToAndroidGalleryAsync";
inline constexpr char startupWebServer[] = "startupWebServer";
inline constexpr char stopWebServer[] = "stopWebServer";

} // namespace NativeMethodName
