package android.content.res;

import com.aisleone.test.Script;

/** A stand-in that lists the scripted answer's comma-separated names. */
public final class AssetManager {
  public String[] list(String folder) {
    String names = Script.call("list", folder);
    return names == null ? null : names.split(",");
  }
}
