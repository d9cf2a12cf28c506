// Texts of the AI settings and the assistant's back-end messages (Korean).
export default {
  "aiSettings": {
    "title": "AI",
    "general": "일반",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "로컬 LLM",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "높은 품질, 뛰어난 도구 사용, 이미지 지원",
      "openai": "함수 호출, 이미지 지원. API 키로 사용할 수 있는 모델을 사용",
      "bedrock": "AWS와의 계약에 따라 자신의 AWS 계정에서 실행",
      "local": "이 컴퓨터에서 실행. 오프라인 가능, API 비용 없음"
    },
    "location": {
      "cloud": "클라우드",
      "aws": "내 AWS 계정",
      "device": "이 기기"
    },
    "localBackend": {
      "builtin": "로컬 LLM (내장)",
      "ollama": "로컬 LLM (Ollama)"
    },
    "notConfigured": "설정 안 됨",
    "tabTip": "{provider} — 실행 위치: {location}",
    "tabForbidden": "{mode} 모드에서는 {provider}을(를) 사용할 수 없습니다",
    "notPermitted": "허용 안 됨",
    "storage": "키는 파일이 아닌 {backend}에 저장됩니다.",
    "storageSessionOnly": "키는 Quarivent FCS를 닫을 때까지 메모리에 보관되며, 키링이나 파일에 기록되지 않습니다.",
    "sessionOnly": "이번 세션 전용 키",
    "clearAll": "모든 키 지우기",
    "clearConfirm": "모든 API 키를 삭제할까요?",
    "clearYes": "예, 지우기",
    "isActive": "{provider}이(가) 현재 AI 제공자입니다",
    "deactivate": "{provider} 비활성화",
    "makeActive": "{provider}을(를) 현재 제공자로 설정",
    "test": "연결 테스트",
    "testing": "테스트 중…",
    "localScope": "이 설정은 로컬 LLM 전체에 적용됩니다. 내장 엔진과 Ollama 중 어느 쪽이 응답할지는 내 모델에서 사용 중인 모델을 따릅니다.",
    "privacy": {
      "title": "개인정보 보호 모드",
      "standard": {
        "label": "표준",
        "description": "설정된 모든 제공자를 사용할 수 있음"
      },
      "enhanced": {
        "label": "강화",
        "description": "내 AWS 계정, Quarivent Cloud 또는 로컬 모델"
      },
      "strict": {
        "label": "엄격 / 망분리",
        "description": "로컬 모델만 — 데이터가 이 컴퓨터를 떠나지 않음"
      }
    },
    "tokens": "세션 토큰: 입력 {input} / 출력 {output}",
    "apiKey": "API 키",
    "claudeHint": "Anthropic Console(console.anthropic.com)에서 키를 만드세요.",
    "openaiHint": "OpenAI 플랫폼(platform.openai.com)에서 키를 만드세요.",
    "model": "모델",
    "refresh": "목록 새로 고침",
    "loading": "불러오는 중…",
    "noKeyModels": "API 키를 입력하면 최신 모델 목록을 불러옵니다.",
    "liveClaude": "Anthropic 계정에서 가져온 실시간 목록입니다.",
    "liveOpenai": "OpenAI 계정에서 가져온 실시간 목록입니다.",
    "accessKeyId": "AWS 액세스 키 ID",
    "secretAccessKey": "AWS 비밀 액세스 키",
    "region": "리전",
    "sessionToken": "세션 토큰 (SSO / 위임된 역할)",
    "sessionTokenPlaceholder": "장기 IAM 키는 비워 두세요",
    "bedrockModel": "모델 ID 또는 추론 프로파일 ARN",
    "bedrockHint": "교차 리전 추론 프로파일은 {prefix}(으)로 시작하며 필요한 경우가 많습니다 — 프로비저닝 또는 추론 프로파일 액세스만 제공하는 모델은 모델 ID만으로는 {error} 오류로 실패합니다.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(저장됨)",
    "inMemory": "(메모리에만)",
    "remove": "제거",
    "savedTo": "{backend}에 저장했습니다",
    "savedToOs": "OS 자격 증명 저장소에 저장했습니다",
    "keptForSession": "이 세션 동안만 메모리에 보관됩니다. 아무것도 저장되지 않습니다",
    "removed": "제거했습니다",
    "backend": {
      "connected": "{provider} 연결됨: {reply}",
      "builtinConnected": "내장 엔진 연결됨: {reply}",
      "noLocalModel": "선택한 로컬 모델이 없습니다. 내장 또는 Ollama에서 모델을 선택한 다음 다시 테스트하세요.",
      "storageUnencryptedFile": "Secret Service가 실행되고 있지 않아 공급자 키가 {path}에 보관됩니다. 이 사용자만 읽을 수 있지만 암호화되어 있지 않습니다. 암호화하여 보관하려면 키링(예: GNOME Keyring 또는 KeePassXC)을 시작하거나, 세션 전용 키를 켜서 이번 실행 동안만 메모리에 보관하세요.",
      "noLocalModelForChat": "선택한 로컬 모델이 없습니다. AI 설정(로컬 LLM)에서 모델을 다운로드하거나 선택한 다음 다시 시도하세요.",
      "privacyRefused": "개인정보 보호 모드가 {mode}(으)로 설정되어 있어 {provider}을(를) 사용할 수 없습니다. 로컬 모델을 선택하거나 AI 설정에서 개인정보 보호 모드를 바꾸세요.",
      "modelFileMissing": "선택한 내장 모델 파일이 없습니다: {path}. 삭제되었거나 이동되었을 수 있습니다. 다시 다운로드하거나 AI 설정에서 다른 모델을 선택하세요.",
      "cannotDeleteSelected": "{name}은(는) 로컬 AI에 선택된 모델이라 삭제할 수 없습니다. 먼저 다른 모델을 선택한 다음 삭제하세요.",
      "ollamaStarted": "Ollama를 시작했습니다",
      "ollamaAlreadyRunning": "Ollama가 이미 실행 중입니다",
      "ollamaModelReady": "모델 '{model}'이(가) 준비되었습니다",
      "earlyExit": "로컬 AI 엔진(llama-server)이 시작 중에 멈췄습니다({status}). 엔진이 밝힌 이유는 {logPath}에 기록되어 있습니다. 계속 발생하면 AI 설정에서 다른 모델이나 엔진을 사용해 보세요.",
      "runtimeIncomplete": "NVIDIA CUDA 엔진에 NVIDIA 런타임 파일이 없어 GPU를 사용할 수 없습니다. 알리지 않고 CPU로 실행하는 대신 시작하지 않았습니다. 해결하려면 AI 설정(환경설정 > AI)을 열고 로컬 LLM을 선택한 뒤 추론 엔진 아래의 복구를 클릭하세요 — 빠진 런타임({size} MB)만 다운로드합니다.",
      "nothingToRepair": "복구할 것이 없습니다: 설치된 엔진이 이 앱이 설치하는 NVIDIA CUDA 엔진이 아니거나, 이미 NVIDIA 런타임이 있습니다.",
      "runtimeMoveFailed": "NVIDIA 런타임 파일을 설치할 수 없습니다({error}). 엔진은 그대로입니다.",
      "runtimeDownloadFailed": "NVIDIA CUDA 런타임 다운로드에 실패했습니다: {error}. 인터넷 연결, 프록시, 방화벽을 확인한 다음 다시 시도하세요.",
      "runtimeWriteFailed": "NVIDIA CUDA 런타임을 {dir}에 저장할 수 없습니다({error}). 디스크 여유 공간을 확인한 다음 다시 시도하세요.",
      "runtimeArchiveInvalid": "다운로드한 NVIDIA CUDA 런타임이 올바른 ZIP 아카이브가 아닙니다({error}). 다시 시도하세요. 계속 실패하면 다운로드가 전송 중에(예: 프록시에 의해) 변조되고 있는 것입니다.",
      "runtimeArchiveIncompleteUnchanged": "NVIDIA CUDA 런타임 설치가 불완전합니다. 필요한 런타임 DLL이 없습니다. 설치된 엔진은 변경되지 않았습니다.",
      "runtimeArchiveIncomplete": "NVIDIA CUDA 런타임 설치가 불완전합니다. 필요한 런타임 DLL이 없습니다.",
      "stagingClearFailed": "이전의 불완전한 설치를 지우지 못했습니다: {error}",
      "stagingCreateFailed": "엔진 준비 디렉터리를 만들지 못했습니다: {error}",
      "runtimeDiskSpace": "엔진을 복구할 디스크 여유 공간이 부족합니다: {dir}에 약 {needed} MB가 필요하지만 여유 공간은 {free} MB입니다. 공간을 확보한 다음 다시 시도하세요.",
      "download": {
        "stalled": "다운로드가 멈췄습니다: {seconds}초 동안 데이터가 오지 않았습니다. 인터넷 연결, 프록시, 방화벽을 확인한 다음 다시 시도하세요.",
        "network": "다운로드에 실패했습니다: {error}. 인터넷 연결, 프록시, 방화벽을 확인한 다음 다시 시도하세요.",
        "write": "모델을 {dir}에 저장할 수 없습니다({error}). 디스크 여유 공간을 확인한 다음 다시 시도하세요.",
        "corrupt": "다운로드한 파일이 무결성 검사(SHA-256)를 통과하지 못해 삭제했습니다. 다시 시도하세요. 계속 실패하면 다운로드가 전송 중에(예: 프록시에 의해) 변조되고 있는 것입니다.",
        "incomplete": "다운로드가 일찍 끝났습니다({expected}바이트 중 {received}바이트). 다시 시도하세요.",
        "oversized": "다운로드가 모델의 예상 크기({expected}바이트)를 넘어 삭제했습니다. 이 버전의 애플리케이션이 목록에 올린 뒤 서버의 파일이 바뀐 것으로 보입니다.",
        "notModel": "다운로드한 파일이 GGUF 모델이 아니어서 삭제했습니다. 다시 시도하세요. 계속 실패하면 서버가 모델 대신 다른 것(예: 프록시의 오류 페이지)을 보내고 있는 것입니다.",
        "progress": "다운로드 진행률을 보고할 수 없습니다({error})."
      },
      "engineUnknown": "엔진 빌드 \"{variant}\"은(는) 이 애플리케이션이 설치할 수 있는 것이 아닙니다.",
      "engineUnpinned": "이 버전의 애플리케이션에는 엔진 빌드 \"{variant}\"의 고정된 SHA-256 다이제스트가 없어 다운로드를 검증할 수 없으므로 설치하지 않습니다. 설치된 엔진은 변경되지 않았습니다.",
      "runtimeUnpinned": "이 버전의 애플리케이션에는 NVIDIA CUDA 런타임의 고정된 SHA-256 다이제스트가 없어 검증할 수 없으므로 설치하지 않았습니다."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "NVIDIA CUDA 런타임을 복구했습니다",
        "starting": "다운로드 시작 중…",
        "downloading": "다운로드 중… {done} / {total} MB",
        "extracting": "llama-server 압축 해제 중…",
        "runtimeDownloading": "NVIDIA CUDA 런타임 다운로드 중…",
        "runtimeDownloadingProgress": "NVIDIA CUDA 런타임 다운로드 중… {done} / {total} MB",
        "runtimeInstalling": "NVIDIA CUDA 런타임 설치 중…",
        "done": "llama-server를 설치했습니다"
      },
      "title": "추론 엔진",
      "repairRecommended": "복구 권장 — PATH의 CUDA Toolkit 사용 중",
      "needsRepair": "복구 필요 — NVIDIA 런타임 없음",
      "installed": "llama-server 설치됨",
      "onPath": "PATH에서 llama-server 발견",
      "notInstalled": "설치 안 됨",
      "repairFromPath": "이 엔진은 PATH에 있는 CUDA Toolkit의 NVIDIA 런타임을 사용하므로 작동하지만, 그 툴킷이 계속 설치되어 있어야 합니다. 복구하면 엔진 전용 사본({size} MB)을 설치합니다.",
      "repairCpuFallback": "선택한 대로 이번 세션은 CPU에서 실행 중입니다 — 느리고 GPU를 사용하지 않습니다. GPU를 사용하려면 복구하세요.",
      "repairMissing": "이 엔진에 필요한 NVIDIA 런타임 파일이 없어 GPU를 사용할 수 없고 시작되지 않습니다. 복구는 그 파일({size} MB)만 다운로드하며, 엔진과 모델은 그대로입니다.",
      "repair": "복구",
      "runOnCpu": "지금은 CPU로 실행",
      "gpuTooSmall": "이 GPU의 VRAM은 {vram} GB로, 제공하는 어떤 모델에도 부족합니다. 이 컴퓨터에서는 {cpuOnly}이(가) 더 빠릅니다.",
      "gpuMemoryUnknown": "이 컴퓨터의 GPU 메모리를 읽을 수 없어 이 엔진은 모델을 CPU에서 실행합니다.",
      "cpuOnly": "CPU 전용",
      "sizeMb": "({size} MB)",
      "rowInUse": "사용 중",
      "rowRepair": "복구",
      "rowSwitch": "전환",
      "rowInstall": "설치",
      "switchHint": "전환하면 새 엔진을 다운로드해 현재 엔진을 대체합니다.",
      "remove": "제거",
      "pathHint": "PATH에 있는 기존 llama-server를 사용 중입니다. 위에서 설치하면 검증된 버전의 앱 전용 사본을 갖게 됩니다.",
      "checkDownloads": "사용 가능한 다운로드 확인",
      "startingDownload": "다운로드 시작 중…",
      "installedName": "{name}을(를) 설치했습니다.",
      "installFailed": "설치 실패: {error}",
      "repairing": "NVIDIA CUDA 엔진 복구 중…",
      "repaired": "NVIDIA 런타임을 설치했습니다. CUDA 엔진은 다음 시작 때 이를 불러옵니다.",
      "repairFailed": "복구 실패: {error}",
      "removing": "추론 엔진 제거 중…",
      "removed": "추론 엔진을 제거했습니다.",
      "removeFailed": "엔진을 제거할 수 없습니다: {error}",
      "variants": {
        "linuxCpu": "모든 64비트 Intel 또는 AMD Linux 컴퓨터용. CPU 전용.",
        "linuxVulkan": "AMD, Intel 또는 NVIDIA 그래픽 카드가 있는 Linux 컴퓨터용."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend}을(를) 사용할 수 없습니다: {error}. 이번 세션 전용 키를 켜면 저장하지 않고 이번 실행 동안만 자격 증명을 입력할 수 있습니다."
    },
    "runtime": {
      "runningOn": "실행 위치",
      "configured": "설정",
      "ollamaNotRunning": "Ollama가 실행 중이 아닙니다.",
      "builtinEngine": "내장 엔진",
      "layersOf": "GPU에 {count}/{total} 레이어",
      "layers": "GPU에 {count} 레이어",
      "gpuNotVerified": "실행 중 — GPU 오프로드 확인 안 됨",
      "missingRuntime": "{engine} 엔진에 NVIDIA 런타임 파일이 없어 GPU를 사용할 수 없습니다. 아래 추론 엔진에서 복구를 클릭해 다운로드하세요.",
      "gpuIgnored": "llama.cpp가 {engine} 엔진에 사용할 GPU를 찾지 못해 CPU에서 실행 중입니다.",
      "zeroOf": "{total} 레이어 중 0 레이어 오프로드 — {engine} 엔진이 이 모델을 CPU에서 실행 중입니다.",
      "zero": "0 레이어 오프로드 — {engine} 엔진이 이 모델을 CPU에서 실행 중입니다.",
      "noOffloadInLog": "{engine} 엔진이 실행 중이지만 로그에 GPU로 오프로드된 레이어가 없습니다.",
      "details": "{reason} 자세히: {logPath}",
      "needsRepair": "실행 안 됨 — 엔진 복구 필요",
      "failed": "실행 안 됨 — 엔진 오류",
      "starting": "엔진 시작 중…",
      "notStarted": "아직 시작 안 됨 — 첫 요청이나 테스트 때 시작됩니다.",
      "engineFlashOn": "컨텍스트: {ctx} 토큰 · KV 캐시: {kv} · flash attention 켜짐",
      "engineFlashOff": "컨텍스트: {ctx} 토큰 · KV 캐시: {kv} · flash attention 꺼짐",
      "engine": "컨텍스트: {ctx} 토큰 · KV 캐시: {kv}",
      "contextShort": "엔진이 계획한 {planned}보다 적은 {actual} 토큰의 컨텍스트로 시작했습니다 — Copilot이 일찍 멈출 수 있습니다. 더 작은 모델을 선택하거나 엔진 로그를 확인하세요.",
      "pendingSwitch": "다음 질문부터 {model}(으)로 전환됩니다."
    },
    "local": {
      "bannerTitle": "로컬 AI — 비공개, 오프라인, API 비용 없음",
      "bannerText": "AI 모델을 내 컴퓨터에서 로컬로 실행합니다. 데이터가 컴퓨터를 떠나지 않습니다.",
      "noModel": "아직 선택한 로컬 모델이 없습니다 — 아래에서 선택하세요.",
      "testOllama": "Ollama 테스트",
      "testBuiltin": "내장 엔진 테스트",
      "detect": "시스템 성능 감지",
      "detecting": "하드웨어 감지 중…",
      "systemTitle": "시스템",
      "yourModels": "내 모델",
      "noModels": "아직 모델이 없습니다 — 아래에서 다운로드하거나 Ollama에 연결하세요.",
      "builtinBadge": "내장",
      "ollamaBadge": "Ollama",
      "noTools": "도구 미지원",
      "toolsUnknown": "도구 지원 알 수 없음",
      "fileMissing": "파일 없음",
      "ollamaNotRunning": "Ollama가 실행 중이 아님",
      "inUse": "사용 중",
      "use": "사용",
      "delete": "삭제",
      "noToolsWarning": "{model}은(는) 도구를 호출할 수 없어 Copilot이 질문에는 답할 수 있지만 게이트 생성, 통계 읽기, 자동 게이팅 실행은 할 수 없습니다. 위에서 그 표시가 없는 모델을 고르거나 아래에서 다운로드하세요."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count}코어 ({arch})",
        "other": "{count}코어 ({arch})"
      },
      "ram": "RAM",
      "ramValue": "전체 {total}, 여유 {free}",
      "gpu": "GPU",
      "gpuVram": "{name} (VRAM {vram})",
      "gpuVramUnknown": "{name} (VRAM 알 수 없음)",
      "compute": "연산",
      "noGpu": "GPU가 감지되지 않음 (CPU 전용)",
      "recommended": "권장"
    },
    "tiers": {
      "tiny": "초소형 모델",
      "small": "소형 모델",
      "medium": "중형 모델",
      "large": "대형 모델"
    },
    "models": {
      "title": "사용 가능한 모델",
      "recommended": "권장",
      "tooLarge": "이 컴퓨터에는 너무 큼",
      "downloaded": "다운로드됨",
      "verifying": "무결성 검증 중…",
      "starting": "시작 중…",
      "cancel": "취소",
      "download": "다운로드",
      "retry": "다시 시도",
      "busyTooltip": "다른 모델을 다운로드 중입니다",
      "license": "라이선스: {license}",
      "viewLicense": "라이선스 보기",
      "toolUse": "도구 사용",
      "notMeasured": "아직 이 앱의 도구로 측정되지 않았습니다.",
      "evidenceF1": "{date} 측정: CD4 T 세포 게이트가 전문가 게이팅과 F1 {cd4}(CD8 {cd8})로 일치, 테스트 실행 {runs}회 중 {attempted}회 게이트 시도, 도구 호출의 {malformed}%가 잘못된 형식이었습니다.",
      "evidence": "{date} 측정: 테스트 실행 {runs}회 중 {attempted}회 게이트 시도, 도구 호출의 {malformed}%가 잘못된 형식이었습니다.",
      "turnLimit": {
        "one": "; 실행 {count}회가 턴 한도에 도달했습니다.",
        "other": "; 실행 {count}회가 턴 한도에 도달했습니다."
      },
      "descriptions": {
        "ministral3b": "제공하는 모델 중 가장 작으며, GPU가 없거나 8 GB 미만인 컴퓨터용입니다. VRAM 약 4.5 GB로 완전히 GPU에서 실행됩니다.",
        "ministral8b": "8 GB GPU에서 전체 컨텍스트로 완전히 GPU에서 실행됩니다. 더 작은 GPU나 GPU 없이도 실행되지만 느립니다.",
        "qwen7b": "16 GB 미만 GPU에서 빠르고 유능하며, GPU가 없는 컴퓨터에서도 느리게 실행됩니다. 빠르게 돌리려면 VRAM 약 6 GB가 필요합니다.",
        "qwen14b": "7B의 두 배 크기입니다. 16 GB GPU에서 전체 컨텍스트로 완전히 GPU에서 실행되며, 8 GB GPU에서도 실행되지만 느립니다."
      }
    },
    "ollama": {
      "toggle": "이미 Ollama를 사용 중인가요? 대신 연결하기",
      "intro": "Ollama는 직접 설치하는 별도의 애플리케이션으로, 자체 모델을 실행합니다. 위의 내장 엔진과는 {independent}입니다: 로컬에서 모델을 실행하는 데 Ollama가 필요하지 않으며, 설치되어 있어도 문제가 없습니다. 이미 Ollama를 실행 중이고 그곳에서 모델을 제공하고 싶을 때만 사용하세요.",
      "independent": "독립적",
      "check": "Ollama 상태 확인",
      "checking": "확인 중…",
      "installed": "설치됨",
      "notInstalled": "설치 안 됨",
      "running": "실행 중",
      "stopped": "중지됨",
      "notInstalledBox": "Ollama가 설치되어 있지 않습니다. {site}에서 다운로드해 설치한 다음 \"{button}\"을(를) 다시 클릭하세요.",
      "start": "Ollama 시작",
      "starting": "Ollama 시작 중…",
      "listed": "그 모델은 위의 내 모델에 Ollama 표시와 함께 나열됩니다.",
      "noModels": "아직 다운로드한 모델이 없습니다.",
      "downloadLabel": "모델 다운로드",
      "pull": "가져오기",
      "pulling": "가져오는 중…",
      "pullingMessage": "{model} 다운로드 중… 몇 분 걸릴 수 있습니다",
      "pullFailed": "가져오기 실패: {error}",
      "advanced": "고급: 사용자 지정 엔드포인트"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "{iterations}단계 후에도 요청을 끝내지 못해 멈췄습니다. 도중에 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n계속하라고 요청하거나 범위를 좁힌 요청을 해 보세요 — 보통 한 번에 한 집단이면 끝낼 수 있습니다.",
        "other": "{iterations}단계 후에도 요청을 끝내지 못해 멈췄습니다. 도중에 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n계속하라고 요청하거나 범위를 좁힌 요청을 해 보세요 — 보통 한 번에 한 집단이면 끝낼 수 있습니다."
      },
      "maxIterations": "{iterations}단계 후에도 요청을 끝내지 못해 멈췄습니다.\n\n계속하라고 요청하거나 범위를 좁힌 요청을 해 보세요 — 보통 한 번에 한 집단이면 끝낼 수 있습니다.",
      "gateRetryKept": {
        "one": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 해당 채널에서 어떤 이벤트도 포함할 수 없는 영역을 지정해 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n보통 모델이 좌표를 고르기 전에 채널 범위를 읽지 않는다는 뜻입니다. 플롯에 직접 게이트를 그리거나, AI 설정을 열어 이 작업에서 측정 기록이 더 좋은 모델을 선택하세요.",
        "other": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 해당 채널에서 어떤 이벤트도 포함할 수 없는 영역을 지정해 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n보통 모델이 좌표를 고르기 전에 채널 범위를 읽지 않는다는 뜻입니다. 플롯에 직접 게이트를 그리거나, AI 설정을 열어 이 작업에서 측정 기록이 더 좋은 모델을 선택하세요."
      },
      "gateRetry": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 해당 채널에서 어떤 이벤트도 포함할 수 없는 영역을 지정해 하나도 만들지 않았습니다.\n\n보통 모델이 좌표를 고르기 전에 채널 범위를 읽지 않는다는 뜻입니다. 플롯에 직접 게이트를 그리거나, AI 설정을 열어 이 작업에서 측정 기록이 더 좋은 모델을 선택하세요.",
      "gateRetryNamingKept": {
        "one": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 이름이나 채널이 이 패널과 맞지 않아 거부되었으므로(예: 게이트의 채널에도 부모 게이트에도 없는 마커) 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n요청한 마커가 이 파일의 채널에 주석으로 달려 있는지 확인하거나(채널의 표시 이름은 파라미터 이름 편집에서 설정할 수 있음), 플롯에 직접 게이트를 그리세요.",
        "other": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 이름이나 채널이 이 패널과 맞지 않아 거부되었으므로(예: 게이트의 채널에도 부모 게이트에도 없는 마커) 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n요청한 마커가 이 파일의 채널에 주석으로 달려 있는지 확인하거나(채널의 표시 이름은 파라미터 이름 편집에서 설정할 수 있음), 플롯에 직접 게이트를 그리세요."
      },
      "gateRetryNaming": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 이름이나 채널이 이 패널과 맞지 않아 거부되었으므로(예: 게이트의 채널에도 부모 게이트에도 없는 마커) 하나도 만들지 않았습니다.\n\n요청한 마커가 이 파일의 채널에 주석으로 달려 있는지 확인하거나(채널의 표시 이름은 파라미터 이름 편집에서 설정할 수 있음), 플롯에 직접 게이트를 그리세요.",
      "gateRetryMixedKept": {
        "one": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 이벤트를 포함할 수 없는 좌표, 또는 이 패널과 맞지 않는 이름이나 채널 등 여러 이유로 거부되어 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n플롯에 직접 게이트를 그리거나, AI 설정을 열어 이 작업에서 측정 기록이 더 좋은 모델을 선택하세요.",
        "other": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 이벤트를 포함할 수 없는 좌표, 또는 이 패널과 맞지 않는 이름이나 채널 등 여러 이유로 거부되어 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n플롯에 직접 게이트를 그리거나, AI 설정을 열어 이 작업에서 측정 기록이 더 좋은 모델을 선택하세요."
      },
      "gateRetryMixed": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 이벤트를 포함할 수 없는 좌표, 또는 이 패널과 맞지 않는 이름이나 채널 등 여러 이유로 거부되어 하나도 만들지 않았습니다.\n\n플롯에 직접 게이트를 그리거나, AI 설정을 열어 이 작업에서 측정 기록이 더 좋은 모델을 선택하세요.",
      "gateRetryProvenanceKept": {
        "one": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 경계가 Quarivent의 게이팅 도구로 이 파일에서 측정된 것이 아니라 모델이 입력한 것이어서 거부되었으므로 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n측정 도구가 사용되도록 집단 이름을 들어 다시 요청하거나, 플롯에 직접 게이트를 그리세요.",
        "other": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 경계가 Quarivent의 게이팅 도구로 이 파일에서 측정된 것이 아니라 모델이 입력한 것이어서 거부되었으므로 하나도 만들지 않았습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n측정 도구가 사용되도록 집단 이름을 들어 다시 요청하거나, 플롯에 직접 게이트를 그리세요."
      },
      "gateRetryProvenance": "게이트 배치를 {attempts}번 시도한 뒤 멈췄습니다. 매번 경계가 Quarivent의 게이팅 도구로 이 파일에서 측정된 것이 아니라 모델이 입력한 것이어서 거부되었으므로 하나도 만들지 않았습니다.\n\n측정 도구가 사용되도록 집단 이름을 들어 다시 요청하거나, 플롯에 직접 게이트를 그리세요.",
      "repeatStopKept": {
        "one": "이미 승인을 기다리는 게이트를 {repeats}번 연속 제안해서 멈췄습니다. 도중에 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n아래에서 검토한 다음 다음 집단을 요청하세요.",
        "other": "이미 승인을 기다리는 게이트를 {repeats}번 연속 제안해서 멈췄습니다. 도중에 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n아래에서 검토한 다음 다음 집단을 요청하세요."
      },
      "missingMarkerKept": {
        "one": "이 파일에는 별도의 {markers} 채널이 없어 {markers}(으)로 정의되는 집단을 게이팅할 수 없습니다. 다른 채널로 대신하지 않고 멈췄습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n{markers}을(를) 가진 채널이 있다면 파라미터 이름 편집에서 이름을 지정하세요. 그렇지 않으면 이 패널이 지원하는 게이트를 요청하세요.",
        "other": "이 파일에는 별도의 {markers} 채널이 없어 {markers}(으)로 정의되는 집단을 게이팅할 수 없습니다. 다른 채널로 대신하지 않고 멈췄습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n{markers}을(를) 가진 채널이 있다면 파라미터 이름 편집에서 이름을 지정하세요. 그렇지 않으면 이 패널이 지원하는 게이트를 요청하세요."
      },
      "missingMarker": "이 파일에는 별도의 {markers} 채널이 없어 {markers}(으)로 정의되는 집단을 게이팅할 수 없습니다. 다른 채널로 대신하지 않고 멈췄습니다.\n\n{markers}을(를) 가진 채널이 있다면 파라미터 이름 편집에서 이름을 지정하세요. 그렇지 않으면 이 패널이 지원하는 게이트를 요청하세요.",
      "missingMarkersKept": {
        "one": "이 파일에는 별도의 {markers} 채널이 없어 그것들로 정의되는 집단을 게이팅할 수 없습니다. 다른 채널로 대신하지 않고 멈췄습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n{markers}을(를) 가진 채널이 있다면 파라미터 이름 편집에서 이름을 지정하세요. 그렇지 않으면 이 패널이 지원하는 게이트를 요청하세요.",
        "other": "이 파일에는 별도의 {markers} 채널이 없어 그것들로 정의되는 집단을 게이팅할 수 없습니다. 다른 채널로 대신하지 않고 멈췄습니다. 이 대화에서 앞서 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n{markers}을(를) 가진 채널이 있다면 파라미터 이름 편집에서 이름을 지정하세요. 그렇지 않으면 이 패널이 지원하는 게이트를 요청하세요."
      },
      "missingMarkers": "이 파일에는 별도의 {markers} 채널이 없어 그것들로 정의되는 집단을 게이팅할 수 없습니다. 다른 채널로 대신하지 않고 멈췄습니다.\n\n{markers}을(를) 가진 채널이 있다면 파라미터 이름 편집에서 이름을 지정하세요. 그렇지 않으면 이 패널이 지원하는 게이트를 요청하세요.",
      "contextFullKept": {
        "one": "이 대화가 로컬 모델의 컨텍스트 창을 가득 채워서 멈췄습니다. 도중에 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n계속하려면 새 채팅을 시작하거나, 한 번에 요청하는 집단 수를 줄이세요.",
        "other": "이 대화가 로컬 모델의 컨텍스트 창을 가득 채워서 멈췄습니다. 도중에 제안한 작업 {count}건은 영향을 받지 않으며 여전히 승인을 기다리고 있습니다.\n\n계속하려면 새 채팅을 시작하거나, 한 번에 요청하는 집단 수를 줄이세요."
      },
      "contextFull": "이 대화가 로컬 모델의 컨텍스트 창을 가득 채워서 멈췄습니다.\n\n계속하려면 새 채팅을 시작하거나, 한 번에 요청하는 집단 수를 줄이세요."
    }
  }
};
