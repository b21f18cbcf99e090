package com.aisleone.test;

/** The activity that the Google Play channel calls. */
public final class ScriptedActivity extends android.app.Activity {
  public void login() { Script.call("login"); }
  public void track(String json) { Script.call("track", json); }
  public void trackUserSet(String json) { Script.call("trackUserSet", json); }
  public void reqRemoteConfig() { Script.call("reqRemoteConfig"); }

  public String getNetworkType() { return Script.call("getNetworkType"); }
  public String getDeviceInfo() { return Script.call("getDeviceInfo"); }
  public void openWifiSettings() { Script.call("openWifiSettings"); }
  public void openPhoneSettings() { Script.call("openPhoneSettings"); }
  public void phoneVibrate(String type) { Script.call("phoneVibrate", type); }

  public void showReviewAlert() { Script.call("showReviewAlert"); }
  public void startAppStore(String app) { Script.call("startAppStore", app); }
  public String getUpdateInfo() { return Script.call("getUpdateInfo"); }
  public void startUpdate() { Script.call("startUpdate"); }
  public void showPrivacyOptions() { Script.call("showPrivacyOptions"); }
  public boolean isEURegion() { return Script.flag("isEURegion"); }

  public boolean isPushPermission() { return Script.flag("isPushPermission"); }
  public void openPush() { Script.call("openPush"); }
  public String getRewardMessage(String key) { return Script.call("getRewardMessage", key); }
  public String getCrossList(String type, int count) { return Script.call("getCrossList", type, count); }
  public void crossAction(String action, String app, String type, String scene) {
    Script.call("crossAction", action, app, type, scene);
  }

  public void loadSnapshot() { Script.call("loadSnapshot"); }
  public void saveSnapshot(String data) { Script.call("saveSnapshot", data); }
  public void requestAssetDelivery(String pack) { Script.call("requestAssetDelivery", pack); }
  public String getAssetPath(String pack) { return Script.call("getAssetPath", pack); }
  public void removePack(String pack) { Script.call("removePack", pack); }
  public void cancelPack(String pack) { Script.call("cancelPack", pack); }

  public static void ping() { Script.call("ping"); }
}
