// The model module as the scene's model side: the table through which the
// render walk and the object interface make, change and draw model objects
// (engine/scene_models.h), with what the renderer needs around it - its
// back-end calls from the bound back-end, its options from the graphics
// option words, and the texture table as the loader of the ".tex" lists of
// models and stadiums.
//
// A model's drawable is turned to forward (0, 1, 0), up (0, 0, 1) when the
// model is made (models are authored z-up), and every draw uses the
// drawable's world matrix as the walk last updated it. The renderer's
// options follow words 2, 3 and 8 of the graphics options at every model
// made or read and every view begun.
#pragma once

struct ModelObject;
struct ModelRastCalls;
struct TextureSet;

// Installs the model table, the back-end calls and the texture loader.
void Model_InstallSceneOps();
// Puts the scene's, the renderer's and the texture lists' stand-ins back.
void Model_RemoveSceneOps();
// The renderer's back-end calls: each forwards to the bound back-end's
// entry at the time of the call and answers 0 while it is not bound.
const ModelRastCalls* Model_BackEndRastCalls();
// Copies the shadow quality, translucent-shadows and model-shading words of
// the graphics options into the renderer's options.
void Model_ReadGfxOptions();
// The model shows the set's list (shared, not copied); the polygons of
// every level that still holds material names take the set's entry named
// by the set's file name followed by the material name, exactly. A
// material without such an entry, or a number that names no material, is
// drawn untextured (and named on standard error). 1 for no model or set.
int Model_ApplyTextureSet(ModelObject* model, TextureSet* set);
