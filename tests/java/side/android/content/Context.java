package android.content;

import android.content.res.AssetManager;

/** A stand-in, with only the way to the package's assets. */
public class Context {
  public Context getApplicationContext() { return new Context(); }
  public AssetManager getAssets() { return new AssetManager(); }
}
