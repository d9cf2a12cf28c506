// What the page knows of each AI provider: names, descriptions, where it runs,
// which privacy modes allow it, and the model names it suggests.

/** Display rows per provider type; the local name comes from the message table. */
export const providerInfo = {
  claude: { name: 'Anthropic Claude', description: 'High quality, strong tool use, vision capable', icon: 'A', location: 'cloud' },
  openai: {
    name: 'OpenAI',
    description: 'Function calling, vision capable; uses the models your API key can access',
    icon: 'O',
    location: 'cloud'
  },
  bedrock: { name: 'AWS Bedrock', description: 'Runs in your own AWS account, under your agreement with AWS', icon: 'B', location: 'your AWS account' },
  local: { name: 'Local LLM', description: 'Runs on this machine. Offline capable, no API costs', icon: 'L', location: 'on-device' },
  managed: { name: 'Quarivent Cloud', description: null, icon: 'Q', location: 'cloud' }
};

/** The panel's tabs, in order; the managed service has none. */
export const PROVIDER_TABS = ['claude', 'openai', 'bedrock', 'local'];

/** Message keys of the texts above, so other languages can show them. */
export const LOCATION_KEYS = { cloud: 'aiSettings.location.cloud', 'your AWS account': 'aiSettings.location.aws', 'on-device': 'aiSettings.location.device' };

export const privacyAllowedProviders = {
  standard: ['claude', 'openai', 'bedrock', 'local', 'managed'],
  enhanced: ['bedrock', 'local', 'managed'],
  strict: ['local']
};

/** Whether a privacy mode lets a provider type be used; an unknown mode permits nothing. */
export function isProviderPermitted(mode, type) {
  return (privacyAllowedProviders[mode] ?? []).includes(type);
}

export const PRIVACY_MODES = ['standard', 'enhanced', 'strict'];

export const suggestedModels = {
  claude: [],
  openai: [],
  bedrock: ['anthropic.claude-opus-5', 'anthropic.claude-sonnet-5', 'anthropic.claude-haiku-4-5'],
  local: ['qwen2.5:14b', 'qwen2.5:7b'],
  managed: []
};

export const preferredOpenAiModels = ['gpt-6.1-sol', 'gpt-5.5'];

/** The model to take from a live list when the configured one is not on it. */
export function defaultModelFor(type, list) {
  if (!list?.length) return null;
  if (type === 'claude') return list.find((id) => id.includes('sonnet')) ?? list[0];
  if (type === 'openai') return preferredOpenAiModels.find((id) => list.includes(id)) ?? list[0];
  return list[0];
}

/** The model list's choices: none without a stored key; the configured model first when the list lacks it. */
export function modelChoices(entry, liveList) {
  if (!entry?.has_api_key) return [];
  const list = liveList ?? [];
  return entry.model && !list.includes(entry.model) ? [entry.model, ...list] : [...list];
}
