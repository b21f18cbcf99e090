package android.app;

/** A stand-in: the engine finds members by signatures that name this class. */
public class Activity extends android.content.Context {}
