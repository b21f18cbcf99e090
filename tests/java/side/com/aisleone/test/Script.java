package com.aisleone.test;

import com.aisleone.engine.Player;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.StringJoiner;

/** Records every call of the Java side, and answers as a test has told it to. Untold, it answers null or false. */
public final class Script {
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> answers = new HashMap<>();
  private static final Map<String, Runnable> replies = new HashMap<>();
  private static final Set<String> failing = new HashSet<>();

  // For tests

  public static void answer(String method, String text) { answers.put(method, text); }

  public static void fail(String method) { failing.add(method); }

  public static void reply(String method, String message, String text) {
    replies.put(method, () -> send(message, text));
  }

  /** Sends from another thread, and waits for it, so that a test knows the frame in which the message arrives. */
  public static void send(String message, String text) {
    Thread sender = new Thread(() -> Player.sendMessage("(pardosdk_callback)", message, text));
    sender.start();
    try {
      sender.join();
    } catch (InterruptedException interruption) {
      throw new IllegalStateException(interruption);
    }
  }

  public static String[] takeCalls() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  // For the scripted classes

  public static String call(String method, Object... arguments) {
    StringJoiner line = new StringJoiner("|", method + "(", ")");
    for (Object argument : arguments) line.add(argument.toString());
    calls.add(line.toString());

    if (failing.contains(method)) throw new IllegalStateException(method + " is broken");
    if (replies.containsKey(method)) replies.get(method).run();
    return answers.get(method);
  }

  public static boolean flag(String method) { return Boolean.parseBoolean(call(method)); }
}
