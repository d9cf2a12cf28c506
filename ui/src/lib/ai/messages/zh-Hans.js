// Texts of the AI settings and the assistant's back-end messages (Simplified Chinese).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "常规",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "本地 LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "高质量，工具调用能力强，支持图像",
      "openai": "函数调用，支持图像；使用您的 API 密钥可访问的模型",
      "bedrock": "在您自己的 AWS 账户中运行，遵循您与 AWS 的协议",
      "local": "在本机运行。可离线使用，无 API 费用"
    },
    "location": {
      "cloud": "云端",
      "aws": "您的 AWS 账户",
      "device": "本机"
    },
    "localBackend": {
      "builtin": "本地 LLM (内置)",
      "ollama": "本地 LLM (Ollama)"
    },
    "notConfigured": "未配置",
    "tabTip": "{provider} — 运行于{location}",
    "tabForbidden": "{mode} 模式下不允许使用 {provider}",
    "notPermitted": "不允许",
    "storage": "密钥存储在 {backend} 中，而不是文件中。",
    "storageSessionOnly": "密钥保存在内存中，直到 Quarivent FCS 关闭；不会写入密钥环或任何文件。",
    "sessionOnly": "仅限本次会话的密钥",
    "clearAll": "清除所有密钥",
    "clearConfirm": "删除所有 API 密钥？",
    "clearYes": "是，清除",
    "isActive": "{provider} 是当前的 AI 提供方",
    "deactivate": "停用 {provider}",
    "makeActive": "将 {provider} 设为当前提供方",
    "test": "测试连接",
    "testing": "正在测试…",
    "localScope": "这些设置适用于整个本地 LLM。由哪个引擎 (内置或 Ollama) 回答，取决于“我的模型”中正在使用的模型。",
    "privacy": {
      "title": "隐私模式",
      "standard": {
        "label": "标准",
        "description": "可使用任何已配置的提供方"
      },
      "enhanced": {
        "label": "增强",
        "description": "您的 AWS 账户、Quarivent Cloud 或本地模型"
      },
      "strict": {
        "label": "严格 / 物理隔离",
        "description": "仅本地模型 — 数据不会离开本机"
      }
    },
    "tokens": "会话 token：输入 {input} / 输出 {output}",
    "apiKey": "API 密钥",
    "claudeHint": "在 Anthropic Console (console.anthropic.com) 中创建密钥。",
    "openaiHint": "在 OpenAI 平台 (platform.openai.com) 上创建密钥。",
    "model": "模型",
    "refresh": "刷新列表",
    "loading": "正在加载…",
    "noKeyModels": "输入 API 密钥以加载当前模型列表。",
    "liveClaude": "来自您 Anthropic 账户的实时列表。",
    "liveOpenai": "来自您 OpenAI 账户的实时列表。",
    "accessKeyId": "AWS 访问密钥 ID",
    "secretAccessKey": "AWS 秘密访问密钥",
    "region": "区域",
    "sessionToken": "会话令牌 (SSO / 代入角色)",
    "sessionTokenPlaceholder": "长期 IAM 密钥请留空",
    "bedrockModel": "模型 ID 或推理配置文件 ARN",
    "bedrockHint": "跨区域推理配置文件以 {prefix} 开头，且常常是必需的 — 对于只提供预置或推理配置文件访问的模型，仅用模型 ID 会失败并报 {error}。",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(已存储)",
    "inMemory": "(仅在内存中)",
    "remove": "删除",
    "savedTo": "已保存到 {backend}",
    "savedToOs": "已保存到操作系统凭据存储",
    "keptForSession": "仅在本次会话中保存在内存中；不会存储任何内容",
    "removed": "已删除",
    "backend": {
      "connected": "{provider} 已连接：{reply}",
      "builtinConnected": "内置引擎已连接：{reply}",
      "noLocalModel": "未选择本地模型。请在“内置”或 Ollama 下选择一个，然后重新测试。",
      "storageUnencryptedFile": "没有运行 Secret Service，因此提供商密钥保存在 {path} 中：仅此用户可读，但未加密。请启动密钥环（例如 GNOME Keyring 或 KeePassXC）以加密保存，或开启仅限本次会话的密钥，只在本次运行期间保存在内存中。",
      "noLocalModelForChat": "未选择本地模型。请在 AI 设置 (本地 LLM) 中下载或选择一个，然后重试。",
      "privacyRefused": "隐私模式设置为 {mode}，不允许使用 {provider}。请选择本地模型，或在 AI 设置中更改隐私模式。",
      "modelFileMissing": "所选内置模型文件缺失：{path}。它可能已被删除或移动。请重新下载，或在 AI 设置中选择其他模型。",
      "cannotDeleteSelected": "{name} 是本地 AI 当前选择的模型，因此无法删除。请先选择其他模型，再删除此模型。",
      "ollamaStarted": "Ollama 已成功启动",
      "ollamaAlreadyRunning": "Ollama 已在运行",
      "ollamaModelReady": "模型 '{model}' 已就绪",
      "earlyExit": "本地 AI 引擎 (llama-server) 在启动时停止 ({status})。它给出的原因记录在 {logPath} 中。如果反复发生，请在 AI 设置中尝试其他模型或引擎。",
      "runtimeIncomplete": "NVIDIA CUDA 引擎缺少 NVIDIA 运行时文件，因此无法使用 GPU。它没有启动，而不是在不告知的情况下改用 CPU 运行。修复方法：打开 AI 设置 (偏好设置 > AI)，选择本地 LLM，然后在“推理引擎”下点击“修复” — 这只会下载缺少的运行时 ({size} MB)。",
      "nothingToRepair": "没有需要修复的内容：已安装的引擎不是本应用安装的 NVIDIA CUDA 引擎，或已具备 NVIDIA 运行时。",
      "runtimeMoveFailed": "无法安装 NVIDIA 运行时文件 ({error})。引擎保持原样。",
      "runtimeDownloadFailed": "NVIDIA CUDA 运行时下载失败：{error}。请检查网络连接、代理或防火墙，然后重试。",
      "runtimeWriteFailed": "无法将 NVIDIA CUDA 运行时保存到 {dir} ({error})。请检查磁盘是否有足够的可用空间，然后重试。",
      "runtimeArchiveInvalid": "下载的 NVIDIA CUDA 运行时不是有效的 ZIP 归档 ({error})。请重试；如果一直失败，说明下载在传输中被篡改，例如被代理修改。",
      "runtimeArchiveIncompleteUnchanged": "NVIDIA CUDA 运行时安装不完整；缺少必需的运行时 DLL。已安装的引擎保持不变。",
      "runtimeArchiveIncomplete": "NVIDIA CUDA 运行时安装不完整；缺少必需的运行时 DLL。",
      "stagingClearFailed": "无法清除之前未完成的安装：{error}",
      "stagingCreateFailed": "无法创建引擎暂存目录：{error}",
      "runtimeDiskSpace": "可用磁盘空间不足，无法修复引擎：{dir} 中需要约 {needed} MB，但只有 {free} MB 可用。请释放一些空间，然后重试。",
      "download": {
        "stalled": "下载停滞：{seconds} 秒内未收到数据。请检查网络连接、代理或防火墙，然后重试。",
        "network": "下载失败：{error}。请检查网络连接、代理或防火墙，然后重试。",
        "write": "无法将模型保存到 {dir} ({error})。请检查磁盘是否有足够的可用空间，然后重试。",
        "corrupt": "下载的文件未通过完整性校验 (SHA-256)，已被丢弃。请重试；如果一直失败，说明下载在传输中被篡改，例如被代理修改。",
        "incomplete": "下载提前结束 ({received}/{expected} 字节)。请重试。",
        "oversized": "下载超出了模型的预期大小（{expected} 字节），已被丢弃。自本版本应用收录该文件以来，服务器上的文件可能已更改。",
        "notModel": "下载的文件不是 GGUF 模型，已被丢弃。请重试；如果一直失败，说明服务器发送的是别的内容，例如代理的错误页面。",
        "progress": "无法报告下载进度 ({error})。"
      },
      "engineUnknown": "引擎构建 \"{variant}\" 不是本应用可以安装的。",
      "engineUnpinned": "此版本的应用没有为引擎构建 \"{variant}\" 固定 SHA-256 摘要，因此无法验证下载，不会安装。已安装的引擎保持不变。",
      "runtimeUnpinned": "此版本的应用没有为 NVIDIA CUDA 运行时固定 SHA-256 摘要，因此无法验证，未安装。"
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA 运行时已修复",
        "starting": "正在开始下载…",
        "downloading": "正在下载… {done} / {total} MB",
        "extracting": "正在解压 llama-server…",
        "runtimeDownloading": "正在下载 NVIDIA CUDA 运行时…",
        "runtimeDownloadingProgress": "正在下载 NVIDIA CUDA 运行时… {done} / {total} MB",
        "runtimeInstalling": "正在安装 NVIDIA CUDA 运行时…",
        "done": "llama-server 安装成功"
      },
      "title": "推理引擎",
      "repairRecommended": "建议修复 — 正在使用 PATH 中的 CUDA Toolkit",
      "needsRepair": "需要修复 — 缺少 NVIDIA 运行时",
      "installed": "已安装 llama-server",
      "onPath": "在 PATH 中找到 llama-server",
      "notInstalled": "未安装",
      "repairFromPath": "此引擎正在使用 PATH 中 CUDA Toolkit 的 NVIDIA 运行时，因此可以工作，但依赖于该工具包保持安装。修复会安装引擎自己的副本 ({size} MB)。",
      "repairCpuFallback": "按您的选择，本次会话在 CPU 上运行 — 较慢，且不使用 GPU。修复后即可使用 GPU。",
      "repairMissing": "此引擎所需的 NVIDIA 运行时文件缺失，因此无法使用 GPU，也不会启动。修复只下载这些文件 ({size} MB)；引擎和您的模型保持不变。",
      "repair": "修复",
      "runOnCpu": "暂时在 CPU 上运行",
      "gpuTooSmall": "此 GPU 有 {vram} GB 显存 — 不足以容纳我们提供的任何模型。在本机上 {cpuOnly} 会更快。",
      "gpuMemoryUnknown": "无法读取本机的 GPU 显存，因此此引擎将在 CPU 上运行模型。",
      "cpuOnly": "仅 CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "使用中",
      "rowRepair": "修复",
      "rowSwitch": "切换",
      "rowInstall": "安装",
      "switchHint": "切换会下载新引擎并替换当前引擎。",
      "remove": "删除",
      "pathHint": "正在使用 PATH 中已有的 llama-server。在上方安装可为应用提供一个经我们测试的版本的独立副本。",
      "checkDownloads": "检查可用的下载",
      "startingDownload": "正在开始下载…",
      "installedName": "已安装 {name}。",
      "installFailed": "安装失败：{error}",
      "repairing": "正在修复 NVIDIA CUDA 引擎…",
      "repaired": "NVIDIA 运行时已安装。CUDA 引擎将在下次启动时加载它。",
      "repairFailed": "修复失败：{error}",
      "removing": "正在删除推理引擎…",
      "removed": "推理引擎已删除。",
      "removeFailed": "无法删除引擎：{error}",
      "variants": {
        "linuxCpu": "适用于任何 64 位 Intel 或 AMD Linux 计算机。仅 CPU。",
        "linuxVulkan": "适用于配备 AMD、Intel 或 NVIDIA 显卡的 Linux 计算机。"
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} 不可用：{error}。开启“仅限本次会话的密钥”，即可在本次运行中输入凭据而不存储。"
    },
    "runtime": {
      "runningOn": "运行于",
      "configured": "已配置",
      "ollamaNotRunning": "Ollama 未运行。",
      "builtinEngine": "内置引擎",
      "layersOf": "GPU 上 {count}/{total} 层",
      "layers": "GPU 上 {count} 层",
      "gpuNotVerified": "运行中 — 未验证 GPU 卸载",
      "missingRuntime": "{engine} 引擎缺少 NVIDIA 运行时文件，因此无法使用 GPU。请点击下方“推理引擎”中的“修复”下载它们。",
      "gpuIgnored": "llama.cpp 没有为 {engine} 引擎找到可用的 GPU，正在 CPU 上运行。",
      "zeroOf": "{total} 层中卸载了 0 层 — {engine} 引擎正在 CPU 上运行此模型。",
      "zero": "卸载了 0 层 — {engine} 引擎正在 CPU 上运行此模型。",
      "noOffloadInLog": "{engine} 引擎正在运行，但其日志未显示有任何层卸载到 GPU。",
      "details": "{reason} 详情：{logPath}",
      "needsRepair": "未运行 — 引擎需要修复",
      "failed": "未运行 — 引擎出错",
      "starting": "正在启动引擎…",
      "notStarted": "尚未启动 — 将在第一次请求或测试时启动。",
      "engineFlashOn": "上下文：{ctx} token · KV 缓存：{kv} · flash attention 开",
      "engineFlashOff": "上下文：{ctx} token · KV 缓存：{kv} · flash attention 关",
      "engine": "上下文：{ctx} token · KV 缓存：{kv}",
      "contextShort": "引擎以 {actual} token 的上下文启动，少于计划的 {planned} — Copilot 可能会提前停止。请选择更小的模型，或查看引擎日志。",
      "pendingSwitch": "将在您下次提问时切换到 {model}。"
    },
    "local": {
      "bannerTitle": "本地 AI — 私密、离线、无 API 费用",
      "bannerText": "在您的计算机上本地运行 AI 模型。数据不会离开您的计算机。",
      "noModel": "尚未选择本地模型 — 请在下方选择一个。",
      "testOllama": "测试 Ollama",
      "testBuiltin": "测试内置引擎",
      "detect": "检测系统能力",
      "detecting": "正在检测硬件…",
      "systemTitle": "系统",
      "yourModels": "我的模型",
      "noModels": "尚无模型 — 请在下方下载一个，或连接到 Ollama。",
      "builtinBadge": "内置",
      "ollamaBadge": "Ollama",
      "noTools": "不支持工具",
      "toolsUnknown": "工具支持未知",
      "fileMissing": "文件缺失",
      "ollamaNotRunning": "Ollama 未运行",
      "inUse": "使用中",
      "use": "使用",
      "delete": "删除",
      "noToolsWarning": "{model} 无法调用工具，因此 Copilot 能回答问题，但无法创建门、读取统计或运行自动设门。请在上方选择没有该标记的模型，或在下方下载一个。"
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} 核 ({arch})",
        "other": "{count} 核 ({arch})"
      },
      "ram": "内存",
      "ramValue": "共 {total}，可用 {free}",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} 显存)",
      "gpuVramUnknown": "{name} (显存未知)",
      "compute": "计算",
      "noGpu": "未检测到 GPU (仅 CPU)",
      "recommended": "推荐"
    },
    "tiers": {
      "tiny": "微型模型",
      "small": "小型模型",
      "medium": "中型模型",
      "large": "大型模型"
    },
    "models": {
      "title": "可用模型",
      "recommended": "推荐",
      "tooLarge": "超出本机能力",
      "downloaded": "已下载",
      "verifying": "正在验证完整性…",
      "starting": "正在开始…",
      "cancel": "取消",
      "download": "下载",
      "retry": "重试",
      "busyTooltip": "另一个模型正在下载",
      "license": "许可证：{license}",
      "viewLicense": "查看许可证",
      "toolUse": "工具使用",
      "notMeasured": "尚未针对本应用的工具进行测评。",
      "evidenceF1": "{date} 测评：其 CD4 T 细胞门与专家设门的一致性 F1 为 {cd4} (CD8 {cd8})；在 {runs} 次测试运行中有 {attempted} 次尝试设门；{malformed}% 的工具调用格式错误。",
      "evidence": "{date} 测评：在 {runs} 次测试运行中有 {attempted} 次尝试设门；{malformed}% 的工具调用格式错误。",
      "turnLimit": {
        "one": "；{count} 次运行达到轮次上限。",
        "other": "；{count} 次运行达到轮次上限。"
      },
      "descriptions": {
        "ministral3b": "提供的最小模型，适用于没有 GPU 或 GPU 小于 8 GB 的计算机。约 4.5 GB 显存即可完全在 GPU 上运行。",
        "ministral8b": "在 8 GB GPU 上以完整上下文完全运行于 GPU。也可在更小的 GPU 或无 GPU 时运行，但较慢。",
        "qwen7b": "在 16 GB 以下的 GPU 上快速而强大，也可在无 GPU 的计算机上缓慢运行。需要约 6 GB 显存才能快速运行。",
        "qwen14b": "体积是 7B 的两倍。在 16 GB GPU 上以完整上下文完全运行于 GPU；在 8 GB GPU 上也可运行，但较慢。"
      }
    },
    "ollama": {
      "toggle": "已在使用 Ollama？改为连接到它",
      "intro": "Ollama 是您自行安装的独立应用，运行它自己的模型。它{independent}于上方的内置引擎：本地运行模型不需要安装它，安装了也无妨。仅当您已在运行 Ollama 并希望从那里提供模型时才使用此项。",
      "independent": "独立",
      "check": "检查 Ollama 状态",
      "checking": "正在检查…",
      "installed": "已安装",
      "notInstalled": "未安装",
      "running": "运行中",
      "stopped": "已停止",
      "notInstalledBox": "Ollama 未安装。请从 {site} 下载并安装，然后再次点击“{button}”。",
      "start": "启动 Ollama",
      "starting": "正在启动 Ollama…",
      "listed": "其模型列在上方“我的模型”中，标记为 Ollama。",
      "noModels": "尚未下载模型。",
      "downloadLabel": "下载模型",
      "pull": "拉取",
      "pulling": "正在拉取…",
      "pullingMessage": "正在下载 {model}… 可能需要几分钟",
      "pullFailed": "拉取失败：{error}",
      "advanced": "高级：自定义端点"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "我在 {iterations} 步后停止，未能完成该请求。我途中提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请让我继续，或尝试范围更小的请求 — 通常一次一个群体就足以完成。",
        "other": "我在 {iterations} 步后停止，未能完成该请求。我途中提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请让我继续，或尝试范围更小的请求 — 通常一次一个群体就足以完成。"
      },
      "maxIterations": "我在 {iterations} 步后停止，未能完成该请求。\n\n请让我继续，或尝试范围更小的请求 — 通常一次一个群体就足以完成。",
      "gateRetryKept": {
        "one": "我尝试放置门 {attempts} 次后停止。每次描述的区域在相关通道上都不可能包含任何事件，因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n这通常表示模型在选择坐标前没有读取通道范围。您可以直接在图上绘制门，或打开 AI 设置，选择在此任务上测评记录更好的模型。",
        "other": "我尝试放置门 {attempts} 次后停止。每次描述的区域在相关通道上都不可能包含任何事件，因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n这通常表示模型在选择坐标前没有读取通道范围。您可以直接在图上绘制门，或打开 AI 设置，选择在此任务上测评记录更好的模型。"
      },
      "gateRetry": "我尝试放置门 {attempts} 次后停止。每次描述的区域在相关通道上都不可能包含任何事件，因此一个也没有创建。\n\n这通常表示模型在选择坐标前没有读取通道范围。您可以直接在图上绘制门，或打开 AI 设置，选择在此任务上测评记录更好的模型。",
      "gateRetryNamingKept": {
        "one": "我尝试放置门 {attempts} 次后停止。每次都因其名称或通道与此抗体组合 不符而被拒绝 — 例如门的通道及其父门都不带有的标志物 — 因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请检查您要求的标志物是否已标注在此文件的通道上 (通道的显示名称可通过“编辑参数名称”设置)，或直接在图上绘制门。",
        "other": "我尝试放置门 {attempts} 次后停止。每次都因其名称或通道与此抗体组合 不符而被拒绝 — 例如门的通道及其父门都不带有的标志物 — 因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请检查您要求的标志物是否已标注在此文件的通道上 (通道的显示名称可通过“编辑参数名称”设置)，或直接在图上绘制门。"
      },
      "gateRetryNaming": "我尝试放置门 {attempts} 次后停止。每次都因其名称或通道与此抗体组合 不符而被拒绝 — 例如门的通道及其父门都不带有的标志物 — 因此一个也没有创建。\n\n请检查您要求的标志物是否已标注在此文件的通道上 (通道的显示名称可通过“编辑参数名称”设置)，或直接在图上绘制门。",
      "gateRetryMixedKept": {
        "one": "我尝试放置门 {attempts} 次后停止。它们因不同原因被拒绝 — 坐标不可能包含任何事件，或名称、通道与此抗体组合 不符 — 因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n您可以直接在图上绘制门，或打开 AI 设置，选择在此任务上测评记录更好的模型。",
        "other": "我尝试放置门 {attempts} 次后停止。它们因不同原因被拒绝 — 坐标不可能包含任何事件，或名称、通道与此抗体组合 不符 — 因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n您可以直接在图上绘制门，或打开 AI 设置，选择在此任务上测评记录更好的模型。"
      },
      "gateRetryMixed": "我尝试放置门 {attempts} 次后停止。它们因不同原因被拒绝 — 坐标不可能包含任何事件，或名称、通道与此抗体组合 不符 — 因此一个也没有创建。\n\n您可以直接在图上绘制门，或打开 AI 设置，选择在此任务上测评记录更好的模型。",
      "gateRetryProvenanceKept": {
        "one": "我尝试放置门 {attempts} 次后停止。每次都因其边界是由模型键入的，而不是由 Quarivent 的设门工具从此文件测得的而被拒绝，因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请重新提问并说出群体名称，以便使用测量工具，或直接在图上绘制门。",
        "other": "我尝试放置门 {attempts} 次后停止。每次都因其边界是由模型键入的，而不是由 Quarivent 的设门工具从此文件测得的而被拒绝，因此一个也没有创建。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请重新提问并说出群体名称，以便使用测量工具，或直接在图上绘制门。"
      },
      "gateRetryProvenance": "我尝试放置门 {attempts} 次后停止。每次都因其边界是由模型键入的，而不是由 Quarivent 的设门工具从此文件测得的而被拒绝，因此一个也没有创建。\n\n请重新提问并说出群体名称，以便使用测量工具，或直接在图上绘制门。",
      "repeatStopKept": {
        "one": "我连续 {repeats} 次提出了已在等待您批准的门，因此停止。我途中提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请在下方审阅，然后向我要下一个群体。",
        "other": "我连续 {repeats} 次提出了已在等待您批准的门，因此停止。我途中提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请在下方审阅，然后向我要下一个群体。"
      },
      "missingMarkerKept": {
        "one": "此文件没有单独的 {markers} 通道，因此我无法对由 {markers} 定义的群体设门。我选择停止，而不是用其他通道代替。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n如果某个通道确实带有 {markers}，请通过“编辑参数名称”为其命名；否则请要求此抗体组合 能支持的门。",
        "other": "此文件没有单独的 {markers} 通道，因此我无法对由 {markers} 定义的群体设门。我选择停止，而不是用其他通道代替。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n如果某个通道确实带有 {markers}，请通过“编辑参数名称”为其命名；否则请要求此抗体组合 能支持的门。"
      },
      "missingMarker": "此文件没有单独的 {markers} 通道，因此我无法对由 {markers} 定义的群体设门。我选择停止，而不是用其他通道代替。\n\n如果某个通道确实带有 {markers}，请通过“编辑参数名称”为其命名；否则请要求此抗体组合 能支持的门。",
      "missingMarkersKept": {
        "one": "此文件没有单独的 {markers} 通道，因此我无法对由它们定义的群体设门。我选择停止，而不是用其他通道代替。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n如果某个通道确实带有 {markers}，请通过“编辑参数名称”为其命名；否则请要求此抗体组合 能支持的门。",
        "other": "此文件没有单独的 {markers} 通道，因此我无法对由它们定义的群体设门。我选择停止，而不是用其他通道代替。此对话中之前提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n如果某个通道确实带有 {markers}，请通过“编辑参数名称”为其命名；否则请要求此抗体组合 能支持的门。"
      },
      "missingMarkers": "此文件没有单独的 {markers} 通道，因此我无法对由它们定义的群体设门。我选择停止，而不是用其他通道代替。\n\n如果某个通道确实带有 {markers}，请通过“编辑参数名称”为其命名；否则请要求此抗体组合 能支持的门。",
      "contextFullKept": {
        "one": "此对话已占满本地模型的上下文窗口，因此我停止了。我途中提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请开始新的聊天以继续，或一次要求更少的群体。",
        "other": "此对话已占满本地模型的上下文窗口，因此我停止了。我途中提出的 {count} 项操作不受影响，仍在等待您的批准。\n\n请开始新的聊天以继续，或一次要求更少的群体。"
      },
      "contextFull": "此对话已占满本地模型的上下文窗口，因此我停止了。\n\n请开始新的聊天以继续，或一次要求更少的群体。"
    }
  }
};
