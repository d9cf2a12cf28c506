// Textos das definições de IA e das mensagens do back end do assistente (português europeu).
export default {
  "aiSettings": {
    "title": "IA",
    "general": "Geral",
    "providers": {
      "claude": "Anthropic Claude",
      "openai": "OpenAI",
      "bedrock": "AWS Bedrock",
      "local": "LLM local",
      "managed": "Quarivent Cloud"
    },
    "descriptions": {
      "claude": "Alta qualidade, bom uso de ferramentas, aceita imagens",
      "openai": "Chamada de funções, aceita imagens; usa os modelos a que a sua chave de API tem acesso",
      "bedrock": "É executado na sua própria conta AWS, ao abrigo do seu contrato com a AWS",
      "local": "É executado neste computador. Funciona offline, sem custos de API"
    },
    "location": {
      "cloud": "na nuvem",
      "aws": "na sua conta AWS",
      "device": "no dispositivo"
    },
    "localBackend": {
      "builtin": "LLM local (integrado)",
      "ollama": "LLM local (Ollama)"
    },
    "notConfigured": "Não configurado",
    "tabTip": "{provider} — executado {location}",
    "tabForbidden": "{provider} não é permitido no modo {mode}",
    "notPermitted": "não permitido",
    "storage": "As chaves são guardadas em {backend}, não num ficheiro.",
    "storageSessionOnly": "As chaves ficam em memória até o Quarivent FCS ser fechado; nenhuma é gravada no porta-chaves nem num ficheiro.",
    "sessionOnly": "Chaves só para a sessão",
    "clearAll": "Apagar todas as chaves",
    "clearConfirm": "Remover todas as chaves de API?",
    "clearYes": "Sim, apagar",
    "isActive": "{provider} é o fornecedor de IA ativo",
    "deactivate": "Desativar {provider}",
    "makeActive": "Tornar {provider} o fornecedor ativo",
    "test": "Testar ligação",
    "testing": "A testar…",
    "localScope": "Estas opções aplicam-se ao LLM local no seu todo. O motor que responde — integrado ou Ollama — depende do modelo em uso em Os seus modelos.",
    "privacy": {
      "title": "Modo de privacidade",
      "standard": {
        "label": "Normal",
        "description": "Pode ser usado qualquer fornecedor configurado"
      },
      "enhanced": {
        "label": "Reforçado",
        "description": "A sua conta AWS, Quarivent Cloud ou modelos locais"
      },
      "strict": {
        "label": "Estrito / isolado",
        "description": "Só modelos locais — nenhum dado sai deste computador"
      }
    },
    "tokens": "Tokens da sessão: {input} entrada / {output} saída",
    "apiKey": "Chave de API",
    "claudeHint": "Crie uma chave na Anthropic Console (console.anthropic.com).",
    "openaiHint": "Crie uma chave na plataforma OpenAI (platform.openai.com).",
    "model": "Modelo",
    "refresh": "Atualizar lista",
    "loading": "A carregar…",
    "noKeyModels": "Introduza a sua chave de API para carregar a lista atual de modelos.",
    "liveClaude": "Lista atualizada da sua conta Anthropic.",
    "liveOpenai": "Lista atualizada da sua conta OpenAI.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Região",
    "sessionToken": "Token de sessão (SSO / função assumida)",
    "sessionTokenPlaceholder": "Deixe vazio para chaves IAM de longa duração",
    "bedrockModel": "ID do modelo ou ARN do perfil de inferência",
    "bedrockHint": "Os perfis de inferência entre regiões começam por {prefix} e são muitas vezes obrigatórios — um ID de modelo simples falha com {error} nos modelos que só oferecem acesso aprovisionado ou por perfil de inferência.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(guardada)",
    "inMemory": "(apenas em memória)",
    "remove": "Remover",
    "savedTo": "Guardada em {backend}",
    "savedToOs": "Guardada no armazenamento de credenciais do sistema",
    "keptForSession": "Mantida apenas em memória durante esta sessão; nada é guardado",
    "removed": "Removida",
    "backend": {
      "connected": "{provider} ligado: {reply}",
      "builtinConnected": "Motor integrado ligado: {reply}",
      "noLocalModel": "Nenhum modelo local selecionado. Escolha um em Integrado ou Ollama e teste novamente.",
      "storageUnencryptedFile": "Não está em execução nenhum Secret Service, por isso as chaves dos fornecedores são guardadas em {path}, que só este utilizador pode ler, mas que não está encriptado. Inicie um porta-chaves (por exemplo, GNOME Keyring ou KeePassXC) para as guardar encriptadas, ou ative as chaves apenas desta sessão para as manter na memória só nesta execução.",
      "noLocalModelForChat": "Nenhum modelo local selecionado. Transfira um ou escolha um nas Definições de IA (LLM local) e tente novamente.",
      "privacyRefused": "O modo de privacidade está em {mode}, que não permite {provider}. Escolha um modelo local ou mude o modo de privacidade nas definições de IA.",
      "modelFileMissing": "O ficheiro do modelo integrado selecionado não existe: {path}. Pode ter sido eliminado ou movido. Transfira-o novamente ou escolha outro modelo nas Definições de IA.",
      "cannotDeleteSelected": "{name} é o modelo selecionado para a IA local, pelo que não pode ser eliminado. Selecione primeiro outro modelo e depois elimine este.",
      "ollamaStarted": "Ollama iniciado com êxito",
      "ollamaAlreadyRunning": "O Ollama já está em execução",
      "ollamaModelReady": "O modelo '{model}' está pronto",
      "earlyExit": "O motor de IA local (llama-server) parou durante o arranque ({status}). O motivo indicado está registado em {logPath}. Se continuar a acontecer, experimente outro modelo ou motor nas Definições de IA.",
      "runtimeIncomplete": "Faltam ao motor NVIDIA CUDA os ficheiros de runtime da NVIDIA, pelo que não pode usar a GPU. Não foi iniciado, em vez de ser executado na CPU sem aviso. Para corrigir, abra as Definições de IA (Preferências > IA), selecione LLM local e clique em Reparar em Motor de inferência — isto transfere apenas o runtime em falta ({size} MB).",
      "nothingToRepair": "Não há nada a reparar: o motor instalado não é o motor NVIDIA CUDA que esta aplicação instala, ou já tem o runtime da NVIDIA.",
      "runtimeMoveFailed": "Não foi possível instalar os ficheiros de runtime da NVIDIA ({error}). O motor ficou como estava.",
      "runtimeDownloadFailed": "A transferência do runtime NVIDIA CUDA falhou: {error}. Verifique a sua ligação à Internet, proxy ou firewall e tente novamente.",
      "runtimeWriteFailed": "Não foi possível guardar o runtime NVIDIA CUDA em {dir} ({error}). Verifique se o disco tem espaço livre suficiente e tente novamente.",
      "runtimeArchiveInvalid": "O runtime NVIDIA CUDA transferido não é um arquivo ZIP válido ({error}). Tente novamente; se continuar a falhar, a transferência está a ser alterada pelo caminho, por exemplo por um proxy.",
      "runtimeArchiveIncompleteUnchanged": "A instalação do runtime NVIDIA CUDA está incompleta; faltam DLLs de runtime necessárias. O motor instalado não foi alterado.",
      "runtimeArchiveIncomplete": "A instalação do runtime NVIDIA CUDA está incompleta; faltam DLLs de runtime necessárias.",
      "stagingClearFailed": "Falha ao limpar uma instalação incompleta anterior: {error}",
      "stagingCreateFailed": "Falha ao criar a pasta de preparação do motor: {error}",
      "runtimeDiskSpace": "Não há espaço livre em disco suficiente para reparar o motor: são necessários cerca de {needed} MB em {dir}, e há {free} MB livres. Liberte espaço e tente novamente.",
      "download": {
        "stalled": "A transferência parou: não chegaram dados durante {seconds} segundos. Verifique a sua ligação à Internet, proxy ou firewall e tente novamente.",
        "network": "A transferência falhou: {error}. Verifique a sua ligação à Internet, proxy ou firewall e tente novamente.",
        "write": "Não foi possível guardar o modelo em {dir} ({error}). Verifique se o disco tem espaço livre suficiente e tente novamente.",
        "corrupt": "O ficheiro transferido falhou a verificação de integridade (SHA-256) e foi descartado. Tente novamente; se continuar a falhar, a transferência está a ser alterada pelo caminho, por exemplo por um proxy.",
        "incomplete": "A transferência terminou antes do tempo ({received} de {expected} bytes). Tente novamente.",
        "oversized": "A transferência ultrapassou o tamanho esperado do modelo ({expected} bytes) e foi descartada. O ficheiro no servidor provavelmente mudou desde que esta versão da aplicação o listou.",
        "notModel": "O ficheiro transferido não é um modelo GGUF e foi descartado. Tente novamente; se continuar a falhar, o servidor está a enviar outra coisa no seu lugar, por exemplo a página de erro de um proxy.",
        "progress": "Não foi possível comunicar o progresso da transferência ({error})."
      },
      "engineUnknown": "A versão do motor \"{variant}\" não é uma que esta aplicação possa instalar.",
      "engineUnpinned": "A versão do motor \"{variant}\" não tem um resumo SHA-256 fixado nesta versão da aplicação, pelo que a transferência não pôde ser verificada e não será instalada. O motor instalado não foi alterado.",
      "runtimeUnpinned": "O runtime NVIDIA CUDA não tem um resumo SHA-256 fixado nesta versão da aplicação, pelo que não pôde ser verificado e não foi instalado."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "Runtime NVIDIA CUDA reparado",
        "starting": "A iniciar a transferência…",
        "downloading": "A transferir… {done} / {total} MB",
        "extracting": "A extrair o llama-server…",
        "runtimeDownloading": "A transferir o runtime NVIDIA CUDA…",
        "runtimeDownloadingProgress": "A transferir o runtime NVIDIA CUDA… {done} / {total} MB",
        "runtimeInstalling": "A instalar o runtime NVIDIA CUDA…",
        "done": "llama-server instalado com êxito"
      },
      "title": "Motor de inferência",
      "repairRecommended": "Reparação recomendada — a usar o CUDA Toolkit do PATH",
      "needsRepair": "Precisa de reparação — falta o runtime da NVIDIA",
      "installed": "llama-server instalado",
      "onPath": "llama-server encontrado no PATH",
      "notInstalled": "Não instalado",
      "repairFromPath": "Este motor está a usar o runtime da NVIDIA de um CUDA Toolkit no PATH; funciona, mas depende de esse toolkit continuar instalado. Reparar instala a cópia própria do motor ({size} MB).",
      "repairCpuFallback": "Em execução na CPU nesta sessão, como escolhido — mais lento, e a GPU não é usada. Repare para usar a GPU.",
      "repairMissing": "Faltam os ficheiros de runtime da NVIDIA de que este motor precisa, pelo que não pode usar a GPU e não vai arrancar. Reparar transfere apenas esses ficheiros ({size} MB); o motor e os seus modelos ficam como estão.",
      "repair": "Reparar",
      "runOnCpu": "Executar na CPU por agora",
      "gpuTooSmall": "Esta GPU tem {vram} GB de VRAM — pouco demais para qualquer modelo que oferecemos. {cpuOnly} será mais rápido neste computador.",
      "gpuMemoryUnknown": "Não foi possível ler a memória da GPU deste computador, pelo que este motor vai executar os modelos na CPU.",
      "cpuOnly": "Só CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "Em uso",
      "rowRepair": "Reparar",
      "rowSwitch": "Mudar",
      "rowInstall": "Instalar",
      "switchHint": "Mudar transfere o novo motor e substitui o atual.",
      "remove": "Remover",
      "pathHint": "A usar um llama-server existente do seu PATH. Instalar um acima dá à aplicação a sua própria cópia, numa versão que testamos.",
      "checkDownloads": "Procurar transferências disponíveis",
      "startingDownload": "A iniciar a transferência…",
      "installedName": "{name} instalado.",
      "installFailed": "A instalação falhou: {error}",
      "repairing": "A reparar o motor NVIDIA CUDA…",
      "repaired": "Runtime da NVIDIA instalado. O motor CUDA vai carregá-lo no próximo arranque.",
      "repairFailed": "A reparação falhou: {error}",
      "removing": "A remover o motor de inferência…",
      "removed": "Motor de inferência removido.",
      "removeFailed": "Não foi possível remover o motor: {error}",
      "variants": {
        "linuxCpu": "Para qualquer computador Linux Intel ou AMD de 64 bits. Só CPU.",
        "linuxVulkan": "Para computadores Linux com placa gráfica AMD, Intel ou NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} não está disponível: {error}. Ative as chaves só para a sessão para introduzir credenciais nesta execução sem as guardar."
    },
    "runtime": {
      "runningOn": "Em execução em",
      "configured": "Configurado",
      "ollamaNotRunning": "O Ollama não está em execução.",
      "builtinEngine": "Motor integrado",
      "layersOf": "{count}/{total} camadas na GPU",
      "layers": "{count} camadas na GPU",
      "gpuNotVerified": "Em execução — offload para a GPU não verificado",
      "missingRuntime": "Faltam ao motor {engine} os ficheiros de runtime da NVIDIA, pelo que não pode usar a GPU. Clique em Reparar em Motor de inferência, abaixo, para os transferir.",
      "gpuIgnored": "O llama.cpp não encontrou nenhuma GPU utilizável para o motor {engine} e está a ser executado na CPU.",
      "zeroOf": "0 de {total} camadas na GPU — o motor {engine} está a executar este modelo na CPU.",
      "zero": "0 camadas na GPU — o motor {engine} está a executar este modelo na CPU.",
      "noOffloadInLog": "O motor {engine} está em execução, mas o seu registo não mostra nenhuma camada enviada para a GPU.",
      "details": "{reason} Detalhes: {logPath}",
      "needsRepair": "Parado — o motor precisa de reparação",
      "failed": "Parado — o motor falhou",
      "starting": "A iniciar o motor…",
      "notStarted": "Ainda não iniciado — arranca com o primeiro pedido ou com um teste.",
      "engineFlashOn": "Contexto: {ctx} tokens · cache KV: {kv} · flash attention ligado",
      "engineFlashOff": "Contexto: {ctx} tokens · cache KV: {kv} · flash attention desligado",
      "engine": "Contexto: {ctx} tokens · cache KV: {kv}",
      "contextShort": "O motor arrancou com {actual} tokens de contexto, menos do que os {planned} previstos — o Copilot pode parar antes do tempo. Escolha um modelo mais pequeno ou consulte o registo do motor.",
      "pendingSwitch": "Muda para {model} na sua próxima pergunta."
    },
    "local": {
      "bannerTitle": "IA local — privada, offline, sem custos de API",
      "bannerText": "Execute modelos de IA localmente no seu computador. Nenhum dado sai da sua máquina.",
      "noModel": "Ainda não foi selecionado nenhum modelo local — escolha um abaixo.",
      "testOllama": "Testar Ollama",
      "testBuiltin": "Testar motor integrado",
      "detect": "Detetar capacidades do sistema",
      "detecting": "A detetar o hardware…",
      "systemTitle": "Sistema",
      "yourModels": "Os seus modelos",
      "noModels": "Ainda não há modelos — transfira um abaixo ou ligue-se ao Ollama.",
      "builtinBadge": "Integrado",
      "ollamaBadge": "Ollama",
      "noTools": "sem suporte de ferramentas",
      "toolsUnknown": "suporte de ferramentas desconhecido",
      "fileMissing": "ficheiro em falta",
      "ollamaNotRunning": "O Ollama não está em execução",
      "inUse": "Em uso",
      "use": "Usar",
      "delete": "Eliminar",
      "noToolsWarning": "{model} não consegue chamar ferramentas, pelo que o Copilot poderá responder a perguntas, mas não criar gates, ler estatísticas nem executar gate automático. Escolha acima um modelo sem essa marca, ou transfira um abaixo."
    },
    "system": {
      "cpu": "CPU",
      "cores": {
        "one": "{count} núcleo ({arch})",
        "other": "{count} núcleos ({arch})"
      },
      "ram": "RAM",
      "ramValue": "{total} no total, {free} livres",
      "gpu": "GPU",
      "gpuVram": "{name} ({vram} de VRAM)",
      "gpuVramUnknown": "{name} (VRAM desconhecida)",
      "compute": "Computação",
      "noGpu": "Nenhuma GPU detetada (só CPU)",
      "recommended": "Recomendado"
    },
    "tiers": {
      "tiny": "Modelos minúsculos",
      "small": "Modelos pequenos",
      "medium": "Modelos médios",
      "large": "Modelos grandes"
    },
    "models": {
      "title": "Modelos disponíveis",
      "recommended": "Recomendado",
      "tooLarge": "Maior do que este computador",
      "downloaded": "Transferido",
      "verifying": "A verificar a integridade…",
      "starting": "A iniciar…",
      "cancel": "Cancelar",
      "download": "Transferir",
      "retry": "Tentar novamente",
      "busyTooltip": "Está a ser transferido outro modelo",
      "license": "Licença: {license}",
      "viewLicense": "Ver licença",
      "toolUse": "Uso de ferramentas",
      "notMeasured": "Ainda não avaliado com as ferramentas desta aplicação.",
      "evidenceF1": "Avaliado em {date}: os seus gates de células T CD4 coincidiram com o gating de especialistas com F1 {cd4} (CD8 {cd8}); tentou um gate em {attempted} de {runs} execuções de teste; {malformed}% das suas chamadas de ferramentas estavam mal formadas.",
      "evidence": "Avaliado em {date}: tentou um gate em {attempted} de {runs} execuções de teste; {malformed}% das suas chamadas de ferramentas estavam mal formadas.",
      "turnLimit": {
        "one": "; {count} execução atingiu o limite de turnos.",
        "other": "; {count} execuções atingiram o limite de turnos."
      },
      "descriptions": {
        "ministral3b": "O modelo mais pequeno oferecido, para computadores sem GPU ou com GPU de menos de 8 GB. É executado inteiramente numa GPU com cerca de 4,5 GB de VRAM.",
        "ministral8b": "É executado inteiramente numa GPU de 8 GB com o contexto completo. Funciona numa GPU mais pequena ou sem GPU, mas devagar.",
        "qwen7b": "Rápido e capaz em GPUs de menos de 16 GB, e funciona num computador sem GPU, devagar. Precisa de cerca de 6 GB de VRAM para ser rápido.",
        "qwen14b": "O dobro do tamanho do 7B. É executado inteiramente numa GPU de 16 GB com o contexto completo; funciona numa GPU de 8 GB, mas devagar."
      }
    },
    "ollama": {
      "toggle": "Já usa o Ollama? Ligue-se a ele em alternativa",
      "intro": "O Ollama é uma aplicação à parte que instala por si, com os seus próprios modelos. É {independent} do motor integrado acima: não precisa de o ter instalado para executar modelos localmente, e tê-lo instalado não causa problemas. Use isto apenas se já usa o Ollama e prefere servir os modelos a partir dele.",
      "independent": "independente",
      "check": "Verificar estado do Ollama",
      "checking": "A verificar…",
      "installed": "Instalado",
      "notInstalled": "Não instalado",
      "running": "Em execução",
      "stopped": "Parado",
      "notInstalledBox": "O Ollama não está instalado. Transfira-o de {site}, instale-o e clique novamente em \"{button}\".",
      "start": "Iniciar Ollama",
      "starting": "A iniciar o Ollama…",
      "listed": "Os seus modelos aparecem em Os seus modelos, acima, marcados como Ollama.",
      "noModels": "Ainda não foi transferido nenhum modelo.",
      "downloadLabel": "Transferir um modelo",
      "pull": "Obter",
      "pulling": "A obter…",
      "pullingMessage": "A transferir {model}… isto pode demorar alguns minutos",
      "pullFailed": "A obtenção falhou: {error}",
      "advanced": "Avançado: endpoint personalizado"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Parei ao fim de {iterations} passos sem concluir esse pedido. A {count} ação que propus pelo caminho não foi afetada e continua a aguardar a sua aprovação.\n\nPeça-me para continuar ou experimente um pedido mais restrito — uma população de cada vez costuma bastar para concluir.",
        "other": "Parei ao fim de {iterations} passos sem concluir esse pedido. As {count} ações que propus pelo caminho não foram afetadas e continuam a aguardar a sua aprovação.\n\nPeça-me para continuar ou experimente um pedido mais restrito — uma população de cada vez costuma bastar para concluir."
      },
      "maxIterations": "Parei ao fim de {iterations} passos sem concluir esse pedido.\n\nPeça-me para continuar ou experimente um pedido mais restrito — uma população de cada vez costuma bastar para concluir.",
      "gateRetryKept": {
        "one": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma descrevia uma região que não podia conter nenhum evento nos canais em causa, pelo que nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua a aguardar a sua aprovação.\n\nIsto costuma significar que o modelo não está a ler os intervalos dos canais antes de escolher as coordenadas. Pode desenhar o gate diretamente no gráfico, ou abrir as Definições de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
        "other": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma descrevia uma região que não podia conter nenhum evento nos canais em causa, pelo que nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam a aguardar a sua aprovação.\n\nIsto costuma significar que o modelo não está a ler os intervalos dos canais antes de escolher as coordenadas. Pode desenhar o gate diretamente no gráfico, ou abrir as Definições de IA e escolher um modelo com melhor desempenho medido nesta tarefa."
      },
      "gateRetry": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma descrevia uma região que não podia conter nenhum evento nos canais em causa, pelo que nenhuma foi criada.\n\nIsto costuma significar que o modelo não está a ler os intervalos dos canais antes de escolher as coordenadas. Pode desenhar o gate diretamente no gráfico, ou abrir as Definições de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
      "gateRetryNamingKept": {
        "one": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque o nome ou os canais não correspondiam a este painel — por exemplo, um marcador que nem os canais do gate nem os seus gates pais têm — pelo que nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua a aguardar a sua aprovação.\n\nVerifique se os marcadores que pediu estão anotados nos canais deste ficheiro (o nome apresentado de um canal pode ser definido em Editar nomes dos parâmetros), ou desenhe o gate diretamente no gráfico.",
        "other": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque o nome ou os canais não correspondiam a este painel — por exemplo, um marcador que nem os canais do gate nem os seus gates pais têm — pelo que nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam a aguardar a sua aprovação.\n\nVerifique se os marcadores que pediu estão anotados nos canais deste ficheiro (o nome apresentado de um canal pode ser definido em Editar nomes dos parâmetros), ou desenhe o gate diretamente no gráfico."
      },
      "gateRetryNaming": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque o nome ou os canais não correspondiam a este painel — por exemplo, um marcador que nem os canais do gate nem os seus gates pais têm — pelo que nenhuma foi criada.\n\nVerifique se os marcadores que pediu estão anotados nos canais deste ficheiro (o nome apresentado de um canal pode ser definido em Editar nomes dos parâmetros), ou desenhe o gate diretamente no gráfico.",
      "gateRetryMixedKept": {
        "one": "Parei ao fim de {attempts} tentativas de posicionar um gate. Foram recusadas por motivos diferentes — coordenadas que não podiam conter nenhum evento, ou um nome ou canais que não correspondiam a este painel — pelo que nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua a aguardar a sua aprovação.\n\nPode desenhar o gate diretamente no gráfico, ou abrir as Definições de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
        "other": "Parei ao fim de {attempts} tentativas de posicionar um gate. Foram recusadas por motivos diferentes — coordenadas que não podiam conter nenhum evento, ou um nome ou canais que não correspondiam a este painel — pelo que nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam a aguardar a sua aprovação.\n\nPode desenhar o gate diretamente no gráfico, ou abrir as Definições de IA e escolher um modelo com melhor desempenho medido nesta tarefa."
      },
      "gateRetryMixed": "Parei ao fim de {attempts} tentativas de posicionar um gate. Foram recusadas por motivos diferentes — coordenadas que não podiam conter nenhum evento, ou um nome ou canais que não correspondiam a este painel — pelo que nenhuma foi criada.\n\nPode desenhar o gate diretamente no gráfico, ou abrir as Definições de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
      "gateRetryProvenanceKept": {
        "one": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque os seus limites foram escritos pelo modelo em vez de medidos neste ficheiro pelas ferramentas de gating do Quarivent, pelo que nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua a aguardar a sua aprovação.\n\nVolte a pedir indicando o nome da população, para que sejam usadas as ferramentas de medição, ou desenhe o gate diretamente no gráfico.",
        "other": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque os seus limites foram escritos pelo modelo em vez de medidos neste ficheiro pelas ferramentas de gating do Quarivent, pelo que nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam a aguardar a sua aprovação.\n\nVolte a pedir indicando o nome da população, para que sejam usadas as ferramentas de medição, ou desenhe o gate diretamente no gráfico."
      },
      "gateRetryProvenance": "Parei ao fim de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque os seus limites foram escritos pelo modelo em vez de medidos neste ficheiro pelas ferramentas de gating do Quarivent, pelo que nenhuma foi criada.\n\nVolte a pedir indicando o nome da população, para que sejam usadas as ferramentas de medição, ou desenhe o gate diretamente no gráfico.",
      "repeatStopKept": {
        "one": "Parei depois de propor, {repeats} vezes seguidas, gates que já aguardavam a sua aprovação. A {count} ação que propus pelo caminho não foi afetada e continua a aguardar a sua aprovação.\n\nReveja-a abaixo e depois peça-me a população seguinte.",
        "other": "Parei depois de propor, {repeats} vezes seguidas, gates que já aguardavam a sua aprovação. As {count} ações que propus pelo caminho não foram afetadas e continuam a aguardar a sua aprovação.\n\nReveja-as abaixo e depois peça-me a população seguinte."
      },
      "missingMarkerKept": {
        "one": "Este ficheiro não tem um canal {markers} separado, pelo que não posso fazer gate de uma população definida por {markers}. Parei em vez de usar outro canal no seu lugar. A {count} ação proposta antes nesta conversa não foi afetada e continua a aguardar a sua aprovação.\n\nSe algum canal tiver {markers}, dê-lhe esse nome em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
        "other": "Este ficheiro não tem um canal {markers} separado, pelo que não posso fazer gate de uma população definida por {markers}. Parei em vez de usar outro canal no seu lugar. As {count} ações propostas antes nesta conversa não foram afetadas e continuam a aguardar a sua aprovação.\n\nSe algum canal tiver {markers}, dê-lhe esse nome em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte."
      },
      "missingMarker": "Este ficheiro não tem um canal {markers} separado, pelo que não posso fazer gate de uma população definida por {markers}. Parei em vez de usar outro canal no seu lugar.\n\nSe algum canal tiver {markers}, dê-lhe esse nome em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
      "missingMarkersKept": {
        "one": "Este ficheiro não tem canais {markers} separados, pelo que não posso fazer gate de populações definidas por eles. Parei em vez de usar outros canais no seu lugar. A {count} ação proposta antes nesta conversa não foi afetada e continua a aguardar a sua aprovação.\n\nSe algum canal tiver {markers}, dê-lhe esse nome em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
        "other": "Este ficheiro não tem canais {markers} separados, pelo que não posso fazer gate de populações definidas por eles. Parei em vez de usar outros canais no seu lugar. As {count} ações propostas antes nesta conversa não foram afetadas e continuam a aguardar a sua aprovação.\n\nSe algum canal tiver {markers}, dê-lhe esse nome em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte."
      },
      "missingMarkers": "Este ficheiro não tem canais {markers} separados, pelo que não posso fazer gate de populações definidas por eles. Parei em vez de usar outros canais no seu lugar.\n\nSe algum canal tiver {markers}, dê-lhe esse nome em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
      "contextFullKept": {
        "one": "Parei porque esta conversa encheu a janela de contexto do modelo local. A {count} ação que propus pelo caminho não foi afetada e continua a aguardar a sua aprovação.\n\nInicie um novo chat para continuar, ou peça menos populações de cada vez.",
        "other": "Parei porque esta conversa encheu a janela de contexto do modelo local. As {count} ações que propus pelo caminho não foram afetadas e continuam a aguardar a sua aprovação.\n\nInicie um novo chat para continuar, ou peça menos populações de cada vez."
      },
      "contextFull": "Parei porque esta conversa encheu a janela de contexto do modelo local.\n\nInicie um novo chat para continuar, ou peça menos populações de cada vez."
    }
  }
};
