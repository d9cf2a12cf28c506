// Textos das configurações de IA e das mensagens do back end do assistente (português do Brasil).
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
      "openai": "Chamada de funções, aceita imagens; usa os modelos a que sua chave de API tem acesso",
      "bedrock": "Roda na sua própria conta AWS, sob o seu contrato com a AWS",
      "local": "Roda neste computador. Funciona offline, sem custos de API"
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
    "tabTip": "{provider} — roda {location}",
    "tabForbidden": "{provider} não é permitido no modo {mode}",
    "notPermitted": "não permitido",
    "storage": "As chaves são guardadas em {backend}, não em um arquivo.",
    "storageSessionOnly": "As chaves ficam na memória até o Quarivent FCS ser fechado; nenhuma é gravada no chaveiro nem em um arquivo.",
    "sessionOnly": "Chaves só para a sessão",
    "clearAll": "Apagar todas as chaves",
    "clearConfirm": "Remover todas as chaves de API?",
    "clearYes": "Sim, apagar",
    "isActive": "{provider} é o provedor de IA ativo",
    "deactivate": "Desativar {provider}",
    "makeActive": "Tornar {provider} o provedor ativo",
    "test": "Testar conexão",
    "testing": "Testando…",
    "localScope": "Estas opções valem para o LLM local como um todo. Qual motor responde — integrado ou Ollama — depende do modelo em uso em Seus modelos.",
    "privacy": {
      "title": "Modo de privacidade",
      "standard": {
        "label": "Padrão",
        "description": "Qualquer provedor configurado pode ser usado"
      },
      "enhanced": {
        "label": "Reforçado",
        "description": "Sua conta AWS, Quarivent Cloud ou modelos locais"
      },
      "strict": {
        "label": "Estrito / isolado",
        "description": "Só modelos locais — nenhum dado sai deste computador"
      }
    },
    "tokens": "Tokens da sessão: {input} entrada / {output} saída",
    "apiKey": "Chave de API",
    "claudeHint": "Crie uma chave no Anthropic Console (console.anthropic.com).",
    "openaiHint": "Crie uma chave na plataforma OpenAI (platform.openai.com).",
    "model": "Modelo",
    "refresh": "Atualizar lista",
    "loading": "Carregando…",
    "noKeyModels": "Digite sua chave de API para carregar a lista atual de modelos.",
    "liveClaude": "Lista atualizada da sua conta Anthropic.",
    "liveOpenai": "Lista atualizada da sua conta OpenAI.",
    "accessKeyId": "AWS Access Key ID",
    "secretAccessKey": "AWS Secret Access Key",
    "region": "Região",
    "sessionToken": "Token de sessão (SSO / função assumida)",
    "sessionTokenPlaceholder": "Deixe vazio para chaves IAM de longa duração",
    "bedrockModel": "ID do modelo ou ARN do perfil de inferência",
    "bedrockHint": "Perfis de inferência entre regiões começam com {prefix} e muitas vezes são obrigatórios — um ID de modelo puro falha com {error} em modelos que só oferecem acesso provisionado ou por perfil de inferência.",
    "bedrockHintError": "on-demand throughput isn't supported",
    "stored": "(guardada)",
    "inMemory": "(só na memória)",
    "remove": "Remover",
    "savedTo": "Salva em {backend}",
    "savedToOs": "Salva no repositório de credenciais do sistema",
    "keptForSession": "Mantida só na memória durante esta sessão; nada é armazenado",
    "removed": "Removida",
    "backend": {
      "connected": "{provider} conectado: {reply}",
      "builtinConnected": "Motor integrado conectado: {reply}",
      "noLocalModel": "Nenhum modelo local selecionado. Escolha um em Integrado ou Ollama e teste de novo.",
      "storageUnencryptedFile": "Nenhum Secret Service está em execução, então as chaves dos provedores ficam em {path}, que só este usuário pode ler, mas que não é criptografado. Inicie um chaveiro (por exemplo, GNOME Keyring ou KeePassXC) para guardá-las criptografadas, ou ative as chaves só desta sessão para mantê-las na memória apenas nesta execução.",
      "noLocalModelForChat": "Nenhum modelo local selecionado. Baixe um ou escolha um nas Configurações de IA (LLM local) e tente de novo.",
      "privacyRefused": "O modo de privacidade está em {mode}, que não permite {provider}. Escolha um modelo local ou mude o modo de privacidade nas configurações de IA.",
      "modelFileMissing": "O arquivo do modelo integrado selecionado está ausente: {path}. Ele pode ter sido excluído ou movido. Baixe-o de novo ou escolha outro modelo nas Configurações de IA.",
      "cannotDeleteSelected": "{name} é o modelo selecionado para a IA local, então não pode ser excluído. Selecione outro modelo antes e depois exclua este.",
      "ollamaStarted": "Ollama iniciado com sucesso",
      "ollamaAlreadyRunning": "O Ollama já está em execução",
      "ollamaModelReady": "O modelo '{model}' está pronto",
      "earlyExit": "O motor de IA local (llama-server) parou durante a inicialização ({status}). O motivo informado está registrado em {logPath}. Se continuar acontecendo, tente outro modelo ou motor nas Configurações de IA.",
      "runtimeIncomplete": "O motor NVIDIA CUDA está sem os arquivos de runtime da NVIDIA, então não pode usar a GPU. Ele não foi iniciado, em vez de rodar na CPU sem avisar. Para corrigir, abra as Configurações de IA (Preferências > IA), selecione LLM local e clique em Reparar em Motor de inferência — isso baixa só o runtime ausente ({size} MB).",
      "nothingToRepair": "Não há nada a reparar: o motor instalado não é o motor NVIDIA CUDA que este aplicativo instala, ou já tem o runtime da NVIDIA.",
      "runtimeMoveFailed": "Não foi possível instalar os arquivos de runtime da NVIDIA ({error}). O motor foi deixado como estava.",
      "runtimeDownloadFailed": "O download do runtime NVIDIA CUDA falhou: {error}. Verifique sua conexão com a internet, proxy ou firewall e tente de novo.",
      "runtimeWriteFailed": "Não foi possível salvar o runtime NVIDIA CUDA em {dir} ({error}). Verifique se o disco tem espaço livre suficiente e tente de novo.",
      "runtimeArchiveInvalid": "O runtime NVIDIA CUDA baixado não é um arquivo ZIP válido ({error}). Tente de novo; se continuar falhando, o download está sendo alterado no caminho, por exemplo por um proxy.",
      "runtimeArchiveIncompleteUnchanged": "A instalação do runtime NVIDIA CUDA está incompleta; faltam DLLs de runtime necessárias. O motor instalado não foi alterado.",
      "runtimeArchiveIncomplete": "A instalação do runtime NVIDIA CUDA está incompleta; faltam DLLs de runtime necessárias.",
      "stagingClearFailed": "Falha ao limpar uma instalação incompleta anterior: {error}",
      "stagingCreateFailed": "Falha ao criar a pasta de preparação do motor: {error}",
      "runtimeDiskSpace": "Não há espaço livre em disco suficiente para reparar o motor: são necessários cerca de {needed} MB em {dir}, e há {free} MB livres. Libere espaço e tente de novo.",
      "download": {
        "stalled": "O download travou: nenhum dado chegou em {seconds} segundos. Verifique sua conexão com a internet, proxy ou firewall e tente de novo.",
        "network": "O download falhou: {error}. Verifique sua conexão com a internet, proxy ou firewall e tente de novo.",
        "write": "Não foi possível salvar o modelo em {dir} ({error}). Verifique se o disco tem espaço livre suficiente e tente de novo.",
        "corrupt": "O arquivo baixado não passou na verificação de integridade (SHA-256) e foi descartado. Tente de novo; se continuar falhando, o download está sendo alterado no caminho, por exemplo por um proxy.",
        "incomplete": "O download terminou antes da hora ({received} de {expected} bytes). Tente de novo.",
        "oversized": "O download ultrapassou o tamanho esperado do modelo ({expected} bytes) e foi descartado. O arquivo no servidor provavelmente mudou desde que esta versão do aplicativo o listou.",
        "notModel": "O arquivo baixado não é um modelo GGUF e foi descartado. Tente de novo; se continuar falhando, o servidor está enviando outra coisa no lugar, por exemplo a página de erro de um proxy.",
        "progress": "Não foi possível informar o progresso do download ({error})."
      },
      "engineUnknown": "A versão do motor \"{variant}\" não é uma que este aplicativo possa instalar.",
      "engineUnpinned": "A versão do motor \"{variant}\" não tem um resumo SHA-256 fixado nesta versão do aplicativo, então o download não pôde ser verificado e não será instalado. O motor instalado não foi alterado.",
      "runtimeUnpinned": "O runtime NVIDIA CUDA não tem um resumo SHA-256 fixado nesta versão do aplicativo, então não pôde ser verificado e não foi instalado."
    },
    "engine": {
      "progress": {
        "runtimeRepaired": "Runtime NVIDIA CUDA reparado",
        "starting": "Iniciando o download…",
        "downloading": "Baixando… {done} / {total} MB",
        "extracting": "Extraindo o llama-server…",
        "runtimeDownloading": "Baixando o runtime NVIDIA CUDA…",
        "runtimeDownloadingProgress": "Baixando o runtime NVIDIA CUDA… {done} / {total} MB",
        "runtimeInstalling": "Instalando o runtime NVIDIA CUDA…",
        "done": "llama-server instalado com sucesso"
      },
      "title": "Motor de inferência",
      "repairRecommended": "Reparo recomendado — usando o CUDA Toolkit do PATH",
      "needsRepair": "Precisa de reparo — falta o runtime da NVIDIA",
      "installed": "llama-server instalado",
      "onPath": "llama-server encontrado no PATH",
      "notInstalled": "Não instalado",
      "repairFromPath": "Este motor está usando o runtime da NVIDIA de um CUDA Toolkit no PATH, então funciona, mas depende de esse toolkit continuar instalado. Reparar instala a cópia própria do motor ({size} MB).",
      "repairCpuFallback": "Rodando na CPU nesta sessão, conforme escolhido — mais lento, e a GPU não é usada. Repare para usar a GPU.",
      "repairMissing": "Faltam os arquivos de runtime da NVIDIA de que este motor precisa, então ele não pode usar a GPU e não vai iniciar. Reparar baixa só esses arquivos ({size} MB); o motor e seus modelos continuam como estão.",
      "repair": "Reparar",
      "runOnCpu": "Rodar na CPU por enquanto",
      "gpuTooSmall": "Esta GPU tem {vram} GB de VRAM — pouco demais para qualquer modelo que oferecemos. {cpuOnly} será mais rápido neste computador.",
      "gpuMemoryUnknown": "Não foi possível ler a memória da GPU deste computador, então este motor vai rodar os modelos na CPU.",
      "cpuOnly": "Só CPU",
      "sizeMb": "({size} MB)",
      "rowInUse": "Em uso",
      "rowRepair": "Reparar",
      "rowSwitch": "Trocar",
      "rowInstall": "Instalar",
      "switchHint": "Trocar baixa o novo motor e substitui o atual.",
      "remove": "Remover",
      "pathHint": "Usando um llama-server existente do seu PATH. Instalar um acima dá ao aplicativo sua própria cópia, numa versão que testamos.",
      "checkDownloads": "Verificar downloads disponíveis",
      "startingDownload": "Iniciando o download…",
      "installedName": "{name} instalado.",
      "installFailed": "A instalação falhou: {error}",
      "repairing": "Reparando o motor NVIDIA CUDA…",
      "repaired": "Runtime da NVIDIA instalado. O motor CUDA vai carregá-lo na próxima vez que iniciar.",
      "repairFailed": "O reparo falhou: {error}",
      "removing": "Removendo o motor de inferência…",
      "removed": "Motor de inferência removido.",
      "removeFailed": "Não foi possível remover o motor: {error}",
      "variants": {
        "linuxCpu": "Para qualquer computador Linux Intel ou AMD de 64 bits. Só CPU.",
        "linuxVulkan": "Para computadores Linux com placa de vídeo AMD, Intel ou NVIDIA."
      }
    },
    "credentials": {
      "storeUnavailable": "{backend} não está disponível: {error}. Ative as chaves só para a sessão para informar credenciais nesta execução sem guardá-las."
    },
    "runtime": {
      "runningOn": "Rodando em",
      "configured": "Configurado",
      "ollamaNotRunning": "O Ollama não está em execução.",
      "builtinEngine": "Motor integrado",
      "layersOf": "{count}/{total} camadas na GPU",
      "layers": "{count} camadas na GPU",
      "gpuNotVerified": "Em execução — offload para a GPU não verificado",
      "missingRuntime": "O motor {engine} está sem os arquivos de runtime da NVIDIA, então não pode usar a GPU. Clique em Reparar em Motor de inferência, abaixo, para baixá-los.",
      "gpuIgnored": "O llama.cpp não encontrou GPU utilizável para o motor {engine} e está rodando na CPU.",
      "zeroOf": "0 de {total} camadas na GPU — o motor {engine} está rodando este modelo na CPU.",
      "zero": "0 camadas na GPU — o motor {engine} está rodando este modelo na CPU.",
      "noOffloadInLog": "O motor {engine} está em execução, mas seu log não mostra nenhuma camada enviada para a GPU.",
      "details": "{reason} Detalhes: {logPath}",
      "needsRepair": "Parado — o motor precisa de reparo",
      "failed": "Parado — o motor falhou",
      "starting": "Iniciando o motor…",
      "notStarted": "Ainda não iniciado — ele inicia com a primeira solicitação ou um teste.",
      "engineFlashOn": "Contexto: {ctx} tokens · cache KV: {kv} · flash attention ligado",
      "engineFlashOff": "Contexto: {ctx} tokens · cache KV: {kv} · flash attention desligado",
      "engine": "Contexto: {ctx} tokens · cache KV: {kv}",
      "contextShort": "O motor iniciou com {actual} tokens de contexto, menos que os {planned} planejados — o Copilot pode parar antes da hora. Escolha um modelo menor ou veja o log do motor.",
      "pendingSwitch": "Muda para {model} na sua próxima pergunta."
    },
    "local": {
      "bannerTitle": "IA local — privada, offline, sem custos de API",
      "bannerText": "Rode modelos de IA localmente no seu computador. Nenhum dado sai da sua máquina.",
      "noModel": "Nenhum modelo local selecionado ainda — escolha um abaixo.",
      "testOllama": "Testar Ollama",
      "testBuiltin": "Testar motor integrado",
      "detect": "Detectar capacidades do sistema",
      "detecting": "Detectando o hardware…",
      "systemTitle": "Sistema",
      "yourModels": "Seus modelos",
      "noModels": "Nenhum modelo ainda — baixe um abaixo ou conecte-se ao Ollama.",
      "builtinBadge": "Integrado",
      "ollamaBadge": "Ollama",
      "noTools": "sem suporte a ferramentas",
      "toolsUnknown": "suporte a ferramentas desconhecido",
      "fileMissing": "arquivo ausente",
      "ollamaNotRunning": "O Ollama não está em execução",
      "inUse": "Em uso",
      "use": "Usar",
      "delete": "Excluir",
      "noToolsWarning": "{model} não consegue chamar ferramentas, então o Copilot poderá responder perguntas, mas não criar gates, ler estatísticas nem executar gate automático. Escolha acima um modelo sem essa marca, ou baixe um abaixo."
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
      "noGpu": "Nenhuma GPU detectada (só CPU)",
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
      "tooLarge": "Maior que este computador",
      "downloaded": "Baixado",
      "verifying": "Verificando a integridade…",
      "starting": "Iniciando…",
      "cancel": "Cancelar",
      "download": "Baixar",
      "retry": "Tentar de novo",
      "busyTooltip": "Outro modelo está sendo baixado",
      "license": "Licença: {license}",
      "viewLicense": "Ver licença",
      "toolUse": "Uso de ferramentas",
      "notMeasured": "Ainda não avaliado com as ferramentas deste aplicativo.",
      "evidenceF1": "Avaliado em {date}: seus gates de células T CD4 coincidiram com o gating de especialistas com F1 {cd4} (CD8 {cd8}); tentou um gate em {attempted} de {runs} execuções de teste; {malformed}% de suas chamadas de ferramentas estavam malformadas.",
      "evidence": "Avaliado em {date}: tentou um gate em {attempted} de {runs} execuções de teste; {malformed}% de suas chamadas de ferramentas estavam malformadas.",
      "turnLimit": {
        "one": "; {count} execução atingiu o limite de turnos.",
        "other": "; {count} execuções atingiram o limite de turnos."
      },
      "descriptions": {
        "ministral3b": "O menor modelo oferecido, para computadores sem GPU ou com GPU de menos de 8 GB. Roda inteiro numa GPU com cerca de 4,5 GB de VRAM.",
        "ministral8b": "Roda inteiro numa GPU de 8 GB com o contexto completo. Roda numa GPU menor ou sem GPU, mas devagar.",
        "qwen7b": "Rápido e capaz em GPUs de menos de 16 GB, e roda num computador sem GPU, devagar. Precisa de cerca de 6 GB de VRAM para ser rápido.",
        "qwen14b": "O dobro do tamanho do 7B. Roda inteiro numa GPU de 16 GB com o contexto completo; roda numa GPU de 8 GB, mas devagar."
      }
    },
    "ollama": {
      "toggle": "Já usa o Ollama? Conecte-se a ele em vez disso",
      "intro": "O Ollama é um aplicativo à parte que você mesmo instala, com seus próprios modelos. Ele é {independent} do motor integrado acima: você não precisa dele instalado para rodar modelos localmente, e tê-lo instalado não atrapalha. Use isto só se você já roda o Ollama e prefere servir os modelos por ele.",
      "independent": "independente",
      "check": "Verificar status do Ollama",
      "checking": "Verificando…",
      "installed": "Instalado",
      "notInstalled": "Não instalado",
      "running": "Em execução",
      "stopped": "Parado",
      "notInstalledBox": "O Ollama não está instalado. Baixe-o em {site}, instale-o e clique em \"{button}\" de novo.",
      "start": "Iniciar Ollama",
      "starting": "Iniciando o Ollama…",
      "listed": "Seus modelos aparecem em Seus modelos, acima, marcados como Ollama.",
      "noModels": "Nenhum modelo baixado ainda.",
      "downloadLabel": "Baixar um modelo",
      "pull": "Baixar",
      "pulling": "Baixando…",
      "pullingMessage": "Baixando {model}… isso pode levar alguns minutos",
      "pullFailed": "O download falhou: {error}",
      "advanced": "Avançado: endpoint personalizado"
    }
  },
  "copilot": {
    "backend": {
      "maxIterationsKept": {
        "one": "Parei depois de {iterations} passos sem concluir essa solicitação. A {count} ação que propus no caminho não foi afetada e continua aguardando sua aprovação.\n\nPeça para eu continuar ou tente uma solicitação mais restrita — uma população por vez geralmente basta para concluir.",
        "other": "Parei depois de {iterations} passos sem concluir essa solicitação. As {count} ações que propus no caminho não foram afetadas e continuam aguardando sua aprovação.\n\nPeça para eu continuar ou tente uma solicitação mais restrita — uma população por vez geralmente basta para concluir."
      },
      "maxIterations": "Parei depois de {iterations} passos sem concluir essa solicitação.\n\nPeça para eu continuar ou tente uma solicitação mais restrita — uma população por vez geralmente basta para concluir.",
      "gateRetryKept": {
        "one": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma descrevia uma região que não poderia conter nenhum evento nos canais em questão, então nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua aguardando sua aprovação.\n\nIsso geralmente significa que o modelo não está lendo as faixas dos canais antes de escolher as coordenadas. Você pode desenhar o gate direto no gráfico, ou abrir as Configurações de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
        "other": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma descrevia uma região que não poderia conter nenhum evento nos canais em questão, então nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam aguardando sua aprovação.\n\nIsso geralmente significa que o modelo não está lendo as faixas dos canais antes de escolher as coordenadas. Você pode desenhar o gate direto no gráfico, ou abrir as Configurações de IA e escolher um modelo com melhor desempenho medido nesta tarefa."
      },
      "gateRetry": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma descrevia uma região que não poderia conter nenhum evento nos canais em questão, então nenhuma foi criada.\n\nIsso geralmente significa que o modelo não está lendo as faixas dos canais antes de escolher as coordenadas. Você pode desenhar o gate direto no gráfico, ou abrir as Configurações de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
      "gateRetryNamingKept": {
        "one": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque o nome ou os canais não correspondiam a este painel — por exemplo, um marcador que nem os canais do gate nem seus gates pais carregam — então nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua aguardando sua aprovação.\n\nVerifique se os marcadores que você pediu estão anotados nos canais deste arquivo (o nome exibido de um canal pode ser definido em Editar nomes dos parâmetros), ou desenhe o gate direto no gráfico.",
        "other": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque o nome ou os canais não correspondiam a este painel — por exemplo, um marcador que nem os canais do gate nem seus gates pais carregam — então nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam aguardando sua aprovação.\n\nVerifique se os marcadores que você pediu estão anotados nos canais deste arquivo (o nome exibido de um canal pode ser definido em Editar nomes dos parâmetros), ou desenhe o gate direto no gráfico."
      },
      "gateRetryNaming": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque o nome ou os canais não correspondiam a este painel — por exemplo, um marcador que nem os canais do gate nem seus gates pais carregam — então nenhuma foi criada.\n\nVerifique se os marcadores que você pediu estão anotados nos canais deste arquivo (o nome exibido de um canal pode ser definido em Editar nomes dos parâmetros), ou desenhe o gate direto no gráfico.",
      "gateRetryMixedKept": {
        "one": "Parei depois de {attempts} tentativas de posicionar um gate. Elas foram recusadas por motivos diferentes — coordenadas que não poderiam conter nenhum evento, ou um nome ou canais que não correspondiam a este painel — então nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua aguardando sua aprovação.\n\nVocê pode desenhar o gate direto no gráfico, ou abrir as Configurações de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
        "other": "Parei depois de {attempts} tentativas de posicionar um gate. Elas foram recusadas por motivos diferentes — coordenadas que não poderiam conter nenhum evento, ou um nome ou canais que não correspondiam a este painel — então nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam aguardando sua aprovação.\n\nVocê pode desenhar o gate direto no gráfico, ou abrir as Configurações de IA e escolher um modelo com melhor desempenho medido nesta tarefa."
      },
      "gateRetryMixed": "Parei depois de {attempts} tentativas de posicionar um gate. Elas foram recusadas por motivos diferentes — coordenadas que não poderiam conter nenhum evento, ou um nome ou canais que não correspondiam a este painel — então nenhuma foi criada.\n\nVocê pode desenhar o gate direto no gráfico, ou abrir as Configurações de IA e escolher um modelo com melhor desempenho medido nesta tarefa.",
      "gateRetryProvenanceKept": {
        "one": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque seus limites foram digitados pelo modelo em vez de medidos neste arquivo pelas ferramentas de gating do Quarivent, então nenhuma foi criada. A {count} ação proposta antes nesta conversa não foi afetada e continua aguardando sua aprovação.\n\nPeça de novo nomeando a população, para que as ferramentas de medição sejam usadas, ou desenhe o gate direto no gráfico.",
        "other": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque seus limites foram digitados pelo modelo em vez de medidos neste arquivo pelas ferramentas de gating do Quarivent, então nenhuma foi criada. As {count} ações propostas antes nesta conversa não foram afetadas e continuam aguardando sua aprovação.\n\nPeça de novo nomeando a população, para que as ferramentas de medição sejam usadas, ou desenhe o gate direto no gráfico."
      },
      "gateRetryProvenance": "Parei depois de {attempts} tentativas de posicionar um gate. Cada uma foi recusada porque seus limites foram digitados pelo modelo em vez de medidos neste arquivo pelas ferramentas de gating do Quarivent, então nenhuma foi criada.\n\nPeça de novo nomeando a população, para que as ferramentas de medição sejam usadas, ou desenhe o gate direto no gráfico.",
      "repeatStopKept": {
        "one": "Parei depois de propor, {repeats} vezes seguidas, gates que já aguardavam sua aprovação. A {count} ação que propus no caminho não foi afetada e continua aguardando sua aprovação.\n\nRevise-a abaixo e depois me peça a próxima população.",
        "other": "Parei depois de propor, {repeats} vezes seguidas, gates que já aguardavam sua aprovação. As {count} ações que propus no caminho não foram afetadas e continuam aguardando sua aprovação.\n\nRevise-as abaixo e depois me peça a próxima população."
      },
      "missingMarkerKept": {
        "one": "Este arquivo não tem um canal {markers} separado, então não posso fazer gate de uma população definida por {markers}. Parei em vez de usar outro canal no lugar dele. A {count} ação proposta antes nesta conversa não foi afetada e continua aguardando sua aprovação.\n\nSe algum canal carrega {markers}, nomeie-o em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
        "other": "Este arquivo não tem um canal {markers} separado, então não posso fazer gate de uma população definida por {markers}. Parei em vez de usar outro canal no lugar dele. As {count} ações propostas antes nesta conversa não foram afetadas e continuam aguardando sua aprovação.\n\nSe algum canal carrega {markers}, nomeie-o em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte."
      },
      "missingMarker": "Este arquivo não tem um canal {markers} separado, então não posso fazer gate de uma população definida por {markers}. Parei em vez de usar outro canal no lugar dele.\n\nSe algum canal carrega {markers}, nomeie-o em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
      "missingMarkersKept": {
        "one": "Este arquivo não tem canais {markers} separados, então não posso fazer gate de populações definidas por eles. Parei em vez de usar outros canais no lugar deles. A {count} ação proposta antes nesta conversa não foi afetada e continua aguardando sua aprovação.\n\nSe algum canal carrega {markers}, nomeie-o em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
        "other": "Este arquivo não tem canais {markers} separados, então não posso fazer gate de populações definidas por eles. Parei em vez de usar outros canais no lugar deles. As {count} ações propostas antes nesta conversa não foram afetadas e continuam aguardando sua aprovação.\n\nSe algum canal carrega {markers}, nomeie-o em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte."
      },
      "missingMarkers": "Este arquivo não tem canais {markers} separados, então não posso fazer gate de populações definidas por eles. Parei em vez de usar outros canais no lugar deles.\n\nSe algum canal carrega {markers}, nomeie-o em Editar nomes dos parâmetros; caso contrário, peça um gate que este painel suporte.",
      "contextFullKept": {
        "one": "Parei porque esta conversa encheu a janela de contexto do modelo local. A {count} ação que propus no caminho não foi afetada e continua aguardando sua aprovação.\n\nComece um novo chat para continuar, ou peça menos populações por vez.",
        "other": "Parei porque esta conversa encheu a janela de contexto do modelo local. As {count} ações que propus no caminho não foram afetadas e continuam aguardando sua aprovação.\n\nComece um novo chat para continuar, ou peça menos populações por vez."
      },
      "contextFull": "Parei porque esta conversa encheu a janela de contexto do modelo local.\n\nComece um novo chat para continuar, ou peça menos populações por vez."
    }
  }
};
