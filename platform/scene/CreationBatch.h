#pragma once
// Holds back OnCreate/OnEnable while several objects are built, so that they run when the batch closes, in
// (execution order, creation order), after every object and field of the batch is in place. Scene loads open one
// around their builder; template instantiation and content loaders do the same. Batches nest; the outermost
// closing runs the calls.

namespace platform {

class SceneManager;

class CreationBatch {
public:
    explicit CreationBatch(SceneManager& manager);
    ~CreationBatch();
    CreationBatch(const CreationBatch&) = delete;
    CreationBatch& operator=(const CreationBatch&) = delete;

private:
    SceneManager& _manager;
};

}  // namespace platform
