/*
 * Drives one packing run: sources are read into a map, baked into outputs, expanded, mounted,
 * loaded back for checking and only then written. Outputs, declared names, requirements and
 * mistakes gather on the `Pack`, and requirements are compared at the end, so content may name
 * what is made later. A failure inside `Attempt` becomes a mistake, and the run goes on to find
 * more. `Bake` swaps the current document, location and test flag in and out, so that what a baker
 * emits is put down to the right document.
 */
#include "pack/pack.h"

#include <unistd.h>

#include <map>
#include <thread>

#include "engine/base/files.h"
#include "pack/pack_checker.h"
#include "pack/reach/reach_check.h"
#include "pack/template_expander.h"
#include "pack/yaml.h"

namespace tide {
namespace {

constexpr const char* kAssetDomain = "asset";

using Baker = void (*)(Pack&, const SourceDocument&);
using Step = void (*)(Pack&);

// Built on first use, because bakers register from static initialisers in other source files,
// whose order is not fixed.
Map<std::string, Baker>& Bakers() {
  static Map<std::string, Baker> bakers;
  return bakers;
}

// Sorted by stage and then by name, so the order of steps does not depend on the order in which
// they were registered.
std::map<std::pair<PackStage, std::string>, Step>& Steps() {
  static std::map<std::pair<PackStage, std::string>, Step> steps;
  return steps;
}

const TypeInfo* AssetClass(const std::string& kind) {
  const TypeInfo* type = TypeInfo::Find(kind);
  return type && type->IsA(Asset::StaticType()) ? type : nullptr;
}

// With the path "units/knight", `asset: boss` gives "units/boss". Without a slash, `rfind` answers
// npos, adding one wraps it to 0, and the name stands alone.
SourceDocument DocumentOf(Json body, const std::string& path, bool testOnly) {
  if (!body.isObject()) throw ContentError(body.location, "Expected a map");
  SourceDocument document{.path = path, .kind = "template", .testOnly = testOnly};
  if (body.Contains("kind")) document.kind = body["kind"].AsText();
  if (body.Contains("asset")) document.path = path.substr(0, path.rfind('/') + 1) + body["asset"].AsText();
  body.Remove("kind");
  body.Remove("asset");
  document.body = std::move(body);
  return document;
}

// Assets match by archive key, so two spellings with the same key are one name. Names in other
// domains must match exactly.
std::string NameInDomain(const std::string& domain, const std::string& name) {
  return domain == kAssetDomain ? Archive::KeyOf(name) : name;
}

using TemplateStep = void (*)(Pack&, Json& tree);

List<TemplateStep>& TemplateSteps() {
  static List<TemplateStep> steps;
  return steps;
}

}  // namespace

bool detail::RegisterTemplateStep(TemplateStep step) {
  TemplateSteps().Add(step);
  return true;
}

bool detail::RegisterBaker(const char* kind, Baker bake) { return Bakers().TryAdd(kind, bake); }

// Two steps of one stage need different names: for a name already taken, the first step stays and
// the answer is false.
bool detail::RegisterPackStep(PackStage stage, const char* name, Step step) {
  return Steps().emplace(std::pair(stage, name), step).second;
}

Pack::Pack(std::string contentFolder, std::string testContentFolder, std::string buildFolder, std::string codeFolder)
    : contentFolder_(std::move(contentFolder)),
      testContentFolder_(std::move(testContentFolder)),
      outputFolder_(buildFolder + "/content"),
      cacheFolder_(buildFolder + "/bake_cache") {
  // Left null without a code folder, which is how the rest of the class knows that reach is not
  // being checked.
  if (!codeFolder.empty()) reach_ = std::make_unique<ReachCheck>(*this, std::move(codeFolder));
}

// Defined here because destroying `reach_` needs the whole of `ReachCheck`, which the header only
// declares.
Pack::~Pack() = default;

bool Pack::IsShipped(const std::string& path) const {
  const Output* output = outputs_.Find(Archive::KeyOf(path));
  return output && !output->testOnly;
}

List<std::string> Pack::Run() {
  PackChecker checker(*this);
  const Runtime runtime({.dataFolder = cacheFolder_, .seed = 0});
  checker_ = &checker;
  // Installed before anything is read, since bakers read their records through the same observer.
  ContentObserver::Install(&checker);
  // Mounted while still empty: outputs join this same archive as they are finished.
  Assets::Mount(mounted_);

  ReadSources(contentFolder_, false);
  ReadSources(testContentFolder_, true);
  BakeEverything();
  ExpandTemplates();
  CheckAssets();
  // Steps at this stage may still declare or require names, so they come before the requirements
  // are compared.
  RunSteps(PackStage::Loaded);
  CheckRequirements();
  if (reach_) Attempt({}, [this] { reach_->Run(); });
  if (mistakes_.empty()) RunSteps(PackStage::Writing);
  // Asked again because a writing step may itself have failed.
  if (mistakes_.empty()) Attempt({}, [this] { WriteArchives(); });
  return mistakes_.ToList();
}

// An error that knows its own place keeps it; any other is reported at `location`. `ContentError`
// has to be caught first, or the general handler would take it and lose that place.
void Pack::Attempt(SourceLocation location, const std::function<void()>& work) {
  try {
    work();
  } catch (const ContentError& error) {
    Fail(error.location.file ? error.location : location, error.what());
  } catch (const std::exception& error) {
    Fail(location, error.what());
  }
}

void Pack::Fail(SourceLocation location, const std::string& message) {
  // A set, so the same message at the same place is reported once however often it is found.
  mistakes_.Add(location.ToString() + ": " + message);
}

void Pack::ReadSources(const std::string& folder, bool testOnly) {
  for (const std::string& file : Files::Find(folder, "[!.]*", true)) {
    const std::string relative = file.substr(folder.size() + 1);
    // In the folder "content", the file "content/units/knight.yaml" gets the path "units/knight".
    const std::string path = relative.substr(0, relative.rfind('/') + 1) + Files::StemOf(relative);
    // Files other than YAML are emitted right here, outside `Bake`, and `AddOutput` takes the test
    // flag from this member.
    currentIsTest_ = testOnly;
    Attempt({}, [&] {
      if (!file.ends_with(".yaml")) return EmitBytes(path, TextAsset::StaticType(), Files::Read(file));
      for (Json& body : ParseYaml(Files::Read(file), file)) {
        const SourceDocument document = DocumentOf(std::move(body), path, testOnly);
        // Two documents of one file start with the same path, so all but one need `asset:`. Both
        // content folders share this map, so a test document cannot take a shipped document's path
        // either.
        if (!sources_.TryAdd(Archive::KeyOf(document.path), document)) {
          Fail(document.body.location, "Another document has the path " + document.path + "; name one with 'asset:'");
        }
      }
    });
  }
  currentIsTest_ = false;
}

const SourceDocument* Pack::FindSource(std::string_view path) const {
  NoteUse(path);
  return sources_.Find(Archive::KeyOf(path));
}

void Pack::NoteUse(std::string_view path) const {
  // Lookups made by steps, or while a test document is baked, do not make an asset reached.
  if (reach_ && baking_ > 0 && !currentIsTest_) reach_->NoteAsset(currentDocument_, std::string(path));
}

List<const SourceDocument*> Pack::SourcesOfKind(std::string_view kind) const {
  List<const SourceDocument*> documents;
  for (const auto& [key, document] : sources_) {
    // The pointers stay good after the sources are read, as nothing changes `sources_` from then
    // on.
    if (document.kind == kind) documents.Add(&document);
  }
  return documents;
}

void Pack::BakeEverything() {
  // Plain assets first: bakers read the palette and the like.
  for (const auto& [key, document] : sources_) {
    if (!Bakers().Contains(document.kind)) Bake(document);
  }
  // This visits the plain assets again, but `Bake` passes over what it has already done.
  for (const auto& [key, document] : sources_) Bake(document);
  RunSteps(PackStage::Baked);
  // Jobs run after the steps, which may still add some through `EmitBaked`.
  RunBakeJobs();
}

void Pack::Bake(const SourceDocument& document) {
  // Marked before the work starts, so templates that ask for each other do not recurse without
  // end, and a document that failed is not tried again.
  if (!baked_.Add(document.path)) return;
  ++baking_;
  // Baking nests when a baker asks for a template whose own document has not been baked yet. The
  // outer values are put back below, after `Attempt` has caught any error.
  const SourceLocation outerLocation = std::exchange(currentLocation_, document.body.location);
  const bool outerIsTest = std::exchange(currentIsTest_, document.testOnly);
  std::string outerDocument = std::exchange(currentDocument_, document.path);
  Attempt(document.body.location, [&] {
    // A registered baker comes first, so it also wins over the built-in kinds and over an asset
    // class of the same name.
    if (const Baker bake = Bakers().Get(document.kind)) return bake(*this, document);
    if (document.kind == "template") return EmitTemplate(document.path, document.body);
    if (document.kind == "scene") return EmitTree(document.path, SceneAsset::StaticType(), document.body);
    if (const TypeInfo* type = AssetClass(document.kind)) return Emit(document.path, *type, document.body);
    throw Error(fmt::format("There is no kind {}; expected an asset class, template, scene, {}", document.kind,
                            Join(Bakers().Keys(), ", ")));
  });
  currentLocation_ = outerLocation;
  currentIsTest_ = outerIsTest;
  currentDocument_ = std::move(outerDocument);
  --baking_;
}

void Pack::RunSteps(PackStage stage) {
  for (const auto& [key, step] : Steps()) {
    if (key.first == stage) Attempt({}, [&] { step(*this); });
  }
}

Pack::Output& Pack::AddOutput(const std::string& path, const TypeInfo& type) {
  const std::string key = Archive::KeyOf(path);
  // Two documents with different paths can still emit the same asset, which the check in
  // `ReadSources` cannot see.
  if (const Output* other = outputs_.Find(key)) {
    throw ContentError(currentLocation_,
                       fmt::format("The asset {} is also made by {}", path, other->location.ToString()));
  }
  Declare(kAssetDomain, path);
  return outputs_[key] = {.entry = {.path = path, .className = type.name},
                          .location = currentLocation_,
                          .testOnly = currentIsTest_,
                          .document = currentDocument_};
}

void Pack::Emit(const std::string& path, const TypeInfo& type, Json fields) {
  Output& output = AddOutput(path, type);
  // Has to be read before `fields` is moved from on the next line.
  if (fields.location.file) output.location = fields.location;
  output.entry.source = MakeRef<Json>(std::move(fields));
  mounted_->Add(output.entry);
}

void Pack::ReplaceForTests(const std::string& path, Json fields) {
  // Works on a copy of the entry, so the output itself keeps the fields that are checked and
  // shipped.
  Archive::Entry entry = outputs_.At(Archive::KeyOf(path)).entry;
  entry.source = MakeRef<Json>(std::move(fields));
  testReplacements_.Add(entry);
}

void Pack::EmitBytes(const std::string& path, const TypeInfo& type, std::string bytes) {
  Output& output = AddOutput(path, type);
  output.entry.isJson = false;
  output.bytes = std::move(bytes);
  mounted_->Add(Finished(output));
}

void Pack::EmitBaked(const std::string& path, const TypeInfo& type, const std::string& recipe,
                     std::function<std::string()> bake) {
  Output& output = AddOutput(path, type);
  output.entry.isJson = false;
  // The file name covers type and recipe but not the path, so assets with equal recipes share one
  // result. The job keeps the output's address, so the output must stay in place until the jobs
  // have run.
  bakeJobs_.Add({&output, cacheFolder_ + "/" + Md5Hex(type.name + "\n" + recipe), std::move(bake)});
}

void Pack::RunBakeJobs() {
  // One slot per job, because an exception that left a thread would end the program. Each worker
  // writes only to the slot and output of its own job, so no lock is needed.
  std::vector<std::exception_ptr> errors(bakeJobs_.size());
  std::atomic<int> next = 0;
  const auto work = [&] {
    // Taking the index and advancing the counter is one atomic step, so no two threads get the
    // same job.
    for (int i; (i = next++) < bakeJobs_.count();) {
      BakeJob& job = bakeJobs_[i];
      try {
        const std::optional<std::string> cached = Files::TryRead(job.cacheFile);
        job.output->bytes = cached ? *cached : job.bake();
        if (cached) continue;
        // Two jobs, or two builds that share the cache, may bake the same recipe at once.
        const std::string own = fmt::format("{}.{}.{}", job.cacheFile, getpid(), i);
        Files::Write(own, job.output->bytes);
        Files::Move(own, job.cacheFile);
      } catch (const std::exception&) {
        errors[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  // Half the hardware threads: 8 give 4 workers. The count may be reported as 0, and 1 halves to
  // 0, so at least one worker is started.
  for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency() / 2, 1u); ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();

  // Mounting and reporting wait until the threads are joined, since both change members that are
  // not locked.
  for (int i = 0; i < bakeJobs_.count(); ++i) {
    Output& output = *bakeJobs_[i].output;
    Attempt(output.location, [&] {
      if (errors[i]) std::rethrow_exception(errors[i]);
      mounted_->Add(Finished(output));
    });
  }
}

void Pack::EmitTemplate(const std::string& path, Json node) { EmitTree(path, Template::StaticType(), std::move(node)); }

void Pack::EmitTree(const std::string& path, const TypeInfo& type, Json node) {
  // The entry has no source yet; `Expand` fills it in. The flag is read before `node` is moved
  // from.
  AddOutput(path, type).isAbstract = node["abstract"] == true;
  unexpanded_[Archive::KeyOf(path)] = std::move(node);
}

const Json* Pack::FindUnexpanded(std::string_view path) {
  // Baking on demand lets a template use one whose document comes later. If that document is
  // already being baked and has not emitted its tree, the answer is null.
  if (const SourceDocument* document = sources_.Find(Archive::KeyOf(path))) Bake(*document);
  return unexpanded_.Find(Archive::KeyOf(path));
}

const Json* Pack::FindExpandedTemplate(std::string_view path) {
  NoteUse(path);
  return Expand(path);
}

const Json* Pack::Expand(std::string_view path) {
  const Json* source = FindUnexpanded(path);
  if (!source) return nullptr;
  Output& output = outputs_.At(Archive::KeyOf(path));
  // A source that is set means the tree was expanded before, so each tree is expanded and put
  // through the template steps once.
  if (!output.entry.source) {
    const bool shipped = !output.testOnly;
    // Uses are noted against the asset being expanded, not against the document being baked, which
    // may be another one.
    TemplateExpander expander([this, shipped, user = output.entry.path](const std::string& used) {
      if (reach_ && shipped) reach_->NoteAsset(user, used);
      return FindUnexpanded(used);
    });
    Json tree = expander.Expand(*source);
    for (const TemplateStep step : TemplateSteps()) step(*this, tree);
    output.entry.source = MakeRef<Json>(std::move(tree));
    if (!output.isAbstract) mounted_->Add(output.entry);
  }
  return output.entry.source.get();
}

void Pack::ExpandTemplates() {
  for (const std::string& key : unexpanded_.Keys()) {
    const Output& output = outputs_.At(key);
    if (output.isAbstract) {
      // Templates that use this one read it from `unexpanded_`, which keeps it, so the order of
      // the keys does not matter.
      outputs_.Remove(key);
    } else {
      Attempt(output.location, [&] { Expand(key); });
    }
  }
}

// The empty asset name tells `PackChecker` that this is a baker's own record and belongs to the
// current document.
void Pack::Read(const Json& json, const TypeInfo& type, void* value) { ContentReader("").Read(json, type, value); }

void Pack::CheckAssets() {
  for (const auto& [key, output] : outputs_) {
    const Ref<SceneAsset> scene = Assets::Load(key).As<SceneAsset>();
    if (!scene) continue;
    ContentReader reader(key);
    // The tree is built and its components read here, so that the observer hears of a scene's
    // objects too.
    reader.BuildTree(scene->name, scene->tree);
    reader.ReadComponents();
  }
  checker_->CheckObjects();
}

void Pack::Declare(const std::string& domain, const std::string& name) {
  declared_[domain].Add(NameInDomain(domain, name));
}

void Pack::Require(const std::string& domain, const std::string& name, SourceLocation location) {
  // Only collected here, as the name may be declared by something baked later.
  requirements_.Add({domain, name, location});
  if (reach_ && baking_ > 0 && !currentIsTest_) reach_->NoteName(currentDocument_, domain, name);
}

void Pack::CheckRequirements() {
  for (const auto& [domain, name, location] : requirements_) {
    if (!declared_[domain].Contains(NameInDomain(domain, name)))
      Fail(location, fmt::format("There is no {} '{}'", domain, name));
  }
}

Archive::Entry Pack::Finished(Output& output) const {
  Archive::Entry entry = output.entry;
  entry.data = output.bytes;
  return entry;
}

void Pack::WriteArchives() {
  Archive resources;
  Archive testResources;
  // A replaced asset that ships goes into both archives: the replacement into the test one, the
  // checked output into the other.
  for (const Archive::Entry& entry : testReplacements_) testResources.Add(entry);
  for (auto& [key, output] : outputs_) {
    if (output.inResources) (output.testOnly ? testResources : resources).Add(Finished(output));
  }
  // The resources go last: the build takes them as the sign that packing has finished.
  Files::Write(outputFolder_ + "/test_resources.pak", testResources.Serialize());
  Files::Write(outputFolder_ + "/resources.pak", resources.Serialize());
}

}  // namespace tide
