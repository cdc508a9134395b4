#pragma once
// The engine's own objects as the framework's classes hold them: names without a definition.
// Code outside the bridge can carry such a pointer but never look inside it; the bridge's
// sources turn them into the engine's types and back (VorBridge.h).
struct VorEngineWorld;
struct VorEngineBody;
struct VorEngineBodyDef;
struct VorEngineShape;
struct VorEngineJoint;
struct VorEngineJointDef;
struct VorEngineContact;
struct VorEngineManifold;
struct VorEngineDraw;
