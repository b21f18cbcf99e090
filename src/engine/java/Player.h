#pragma once

#include "engine/java/Java.h"

// The one class that the engine asks of every Java side:
//
//   package com.aisleone.engine;
//   public final class Player {
//     public static android.app.Activity currentActivity;
//     public static native void sendMessage(String object, String operation, String text);
//   }
//
// Any Java thread may send a message once the activity has been asked for. In the next frame, on the main thread, it
// calls that described operation of the active scene object of that name. A null text arrives as an empty one.
namespace engine::java {

// Throws a JavaError when there is no Java side.
Object CurrentActivity();

// For the frame loop. Messages keep the order in which they were sent.
void DeliverMessages();

}  // namespace engine::java
