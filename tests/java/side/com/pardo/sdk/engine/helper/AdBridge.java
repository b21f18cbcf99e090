package com.pardo.sdk.engine.helper;

import com.aisleone.test.Script;

/** The advertisement bridge that the Google Play channel calls. */
public final class AdBridge {
  public static AdBridge getInstance() {
    Script.call("getInstance");
    return new AdBridge();
  }

  public boolean isRewardFlag() { return Script.flag("isRewardFlag"); }
  public void showRewardAd(String scene) { Script.call("showRewardAd", scene); }
  public boolean isIntersFlag() { return Script.flag("isIntersFlag"); }
  public void showInterstitialAd(String scene) { Script.call("showInterstitialAd", scene); }
  public boolean isRewardIntersFlag() { return Script.flag("isRewardIntersFlag"); }
  public void showRewardInterstitialAd(String scene) { Script.call("showRewardInterstitialAd", scene); }

  public void showBannerAd() { Script.call("showBannerAd"); }
  public void hideBannerAd() { Script.call("hideBannerAd"); }
  public boolean isNativeFlag() { return Script.flag("isNativeFlag"); }
  public void showNativeAd(String scene) { Script.call("showNativeAd", scene); }
  public void hideNativeAd() { Script.call("hideNativeAd"); }
  public boolean isTemplateFlag() { return Script.flag("isTemplateFlag"); }
  public void showTemplateAd(String scene) { Script.call("showTemplateAd", scene); }
  public void hideTemplateAd() { Script.call("hideTemplateAd"); }
  public boolean getPatchFlag() { return Script.flag("getPatchFlag"); }
  public void showPatchAd(String json) { Script.call("showPatchAd", json); }
  public void hidePatchAd() { Script.call("hidePatchAd"); }
}
