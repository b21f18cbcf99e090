package com.aisleone.engine;

import android.app.Activity;
import com.aisleone.test.ScriptedActivity;

/** Where the engine and the Java side meet. */
public final class Player {
  public static Activity currentActivity = new ScriptedActivity();

  public static native void sendMessage(String object, String operation, String text);
}
