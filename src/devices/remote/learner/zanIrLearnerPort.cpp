/*
 * Chooses what stands behind the learner's port: a factory that has been set comes first, then the
 * scripted learner if the environment asks for it, otherwise the device library.
 */
#include "devices/remote/learner/zanIrLearnerPort.h"

#include "devices/remote/learner/zanIrLearnerPlugin.h"
#include "devices/remote/learner/zanScriptedIrLearner.h"

#include <QString>

namespace {

TIrLearnerPortFactory& PortFactory()
{
    // Built at first use, so it is ready whenever a factory is set.
    static TIrLearnerPortFactory factory;
    return factory;
}

} // namespace

void SetIrLearnerPortFactory(TIrLearnerPortFactory factory)
{
    PortFactory() = std::move(factory);
}

std::unique_ptr<TIrLearnerPort> OpenIrLearnerPort()
{
    if (PortFactory())
        return PortFactory()();
    if (qEnvironmentVariable(LearnerBackEndVariable) == QLatin1String("scripted"))
        return std::make_unique<TScriptedIrLearner>();
    return std::make_unique<TIrLearnerPlugin>(IrLearnerPluginPath());
}
