package com.aisleone.test;

import com.aisleone.engine.Player;
import java.util.stream.Collectors;

/** Shows the engine's tests what Java really sees, which a plain echo would not. */
public final class Probe {
  public static String codePoints(String text) {
    return text.codePoints().mapToObj(Integer::toHexString).collect(Collectors.joining(" "));
  }

  /** Ends in half an emoji. */
  public static String sample() { return "aé超市🛒\0z\ud83d"; }

  public static Object nothing() { return null; }

  /** Sends the numbers from 0 up, while the caller runs on. */
  public static void count(String object, String operation, int count) {
    new Thread(() -> {
      for (int i = 0; i < count; ++i) Player.sendMessage(object, operation, Integer.toString(i));
    }).start();
  }
}
