// Textos de los ajustes de IA y de los mensajes del back end del asistente (español).
export default {
  aiSettings: {
    title: 'IA',
    general: 'General',
    providers: {
      claude: 'Anthropic Claude',
      openai: 'OpenAI',
      bedrock: 'AWS Bedrock',
      local: 'LLM local',
      managed: 'Quarivent Cloud'
    },
    descriptions: {
      claude: 'Alta calidad, buen uso de herramientas, admite visión',
      openai: 'Llamadas a funciones, admite visión; usa los modelos a los que accede su clave de API',
      bedrock: 'Se ejecuta en su propia cuenta de AWS, según su acuerdo con AWS',
      local: 'Se ejecuta en este equipo. Funciona sin conexión, sin costes de API'
    },
    location: {
      cloud: 'en la nube',
      aws: 'en su cuenta de AWS',
      device: 'en el equipo'
    },
    localBackend: {
      builtin: 'LLM local (integrado)',
      ollama: 'LLM local (Ollama)'
    },
    notConfigured: 'Sin configurar',
    tabTip: '{provider}: se ejecuta {location}',
    tabForbidden: '{provider} no está permitido en el modo {mode}',
    notPermitted: 'no permitido',
    storage: 'Las claves se guardan en {backend}, no en un archivo.',
    storageSessionOnly: 'Las claves se guardan en memoria hasta que se cierra Quarivent FCS; ninguna se escribe en el llavero ni en un archivo.',
    sessionOnly: 'Claves solo para la sesión',
    clearAll: 'Borrar todas las claves',
    clearConfirm: '¿Eliminar todas las claves de API?',
    clearYes: 'Sí, borrar',
    isActive: '{provider} es el proveedor de IA activo',
    deactivate: 'Desactivar {provider}',
    makeActive: 'Hacer de {provider} el proveedor activo',
    test: 'Probar conexión',
    testing: 'Probando…',
    localScope: 'Estos ajustes se aplican al LLM local en conjunto. Qué motor responde, el integrado u Ollama, depende del modelo en uso en Sus modelos.',
    privacy: {
      title: 'Modo de privacidad',
      standard: {
        label: 'Estándar',
        description: 'Se puede usar cualquier proveedor configurado'
      },
      enhanced: {
        label: 'Reforzado',
        description: 'Su cuenta de AWS, Quarivent Cloud o modelos locales'
      },
      strict: {
        label: 'Estricto / aislado',
        description: 'Solo modelos locales: ningún dato sale de este equipo'
      }
    },
    tokens: 'Tokens de la sesión: {input} de entrada / {output} de salida',
    apiKey: 'Clave de API',
    claudeHint: 'Cree una clave en la consola de Anthropic (console.anthropic.com).',
    openaiHint: 'Cree una clave en la plataforma de OpenAI (platform.openai.com).',
    model: 'Modelo',
    refresh: 'Actualizar lista',
    loading: 'Cargando…',
    noKeyModels: 'Introduzca su clave de API para cargar la lista actual de modelos.',
    liveClaude: 'Lista en vivo de su cuenta de Anthropic.',
    liveOpenai: 'Lista en vivo de su cuenta de OpenAI.',
    accessKeyId: 'ID de clave de acceso de AWS',
    secretAccessKey: 'Clave de acceso secreta de AWS',
    region: 'Región',
    sessionToken: 'Token de sesión (SSO / rol asumido)',
    sessionTokenPlaceholder: 'Dejar vacío para claves IAM de larga duración',
    bedrockModel: 'ID de modelo o ARN del perfil de inferencia',
    bedrockHint: 'Los perfiles de inferencia entre regiones empiezan por {prefix} y a menudo son obligatorios: un ID de modelo sin más falla con {error} en los modelos que solo ofrecen acceso aprovisionado o por perfil de inferencia.',
    bedrockHintError: "on-demand throughput isn't supported",
    stored: '(guardada)',
    inMemory: '(solo en memoria)',
    remove: 'Quitar',
    savedTo: 'Guardada en {backend}',
    savedToOs: 'Guardada en el almacén de credenciales del sistema',
    keptForSession: 'Guardada solo en memoria durante esta sesión; no se almacena nada',
    removed: 'Eliminada',
    backend: {
      connected: '{provider} conectado: {reply}',
      builtinConnected: 'Motor integrado conectado: {reply}',
      noLocalModel: 'No hay ningún modelo local seleccionado. Elija uno en Integrado u Ollama y vuelva a probar.',
      storageUnencryptedFile: 'No hay ningún Secret Service en ejecución, así que las claves de los proveedores se guardan en {path}, que solo este usuario puede leer pero que no está cifrado. Inicie un llavero (por ejemplo, GNOME Keyring o KeePassXC) para guardarlas cifradas, o active las claves solo de sesión para mantenerlas en memoria solo durante esta ejecución.',
      noLocalModelForChat: 'No hay ningún modelo local seleccionado. Descargue uno o elija uno en Ajustes de IA (LLM local) y vuelva a intentarlo.',
      privacyRefused: 'El modo de privacidad es {mode}, que no permite {provider}. Elija un modelo local o cambie el modo de privacidad en los ajustes de IA.',
      modelFileMissing: 'Falta el archivo del modelo integrado seleccionado: {path}. Puede que se haya eliminado o movido. Vuelva a descargarlo o elija otro modelo en Ajustes de IA.',
      cannotDeleteSelected: '{name} es el modelo seleccionado para la IA local, así que no se puede eliminar. Seleccione antes otro modelo y luego elimine este.',
      ollamaStarted: 'Ollama se inició correctamente',
      ollamaAlreadyRunning: 'Ollama ya está en ejecución',
      ollamaModelReady: 'El modelo «{model}» está listo',
      earlyExit: 'El motor de IA local (llama-server) se detuvo durante el arranque ({status}). El motivo que dio está registrado en {logPath}. Si se repite, pruebe otro modelo u otro motor en Ajustes de IA.',
      runtimeIncomplete: 'Al motor NVIDIA CUDA le faltan sus archivos de runtime de NVIDIA, así que no puede usar la GPU. No se ha iniciado, en lugar de ejecutarse en la CPU sin avisar. Para arreglarlo, abra Ajustes de IA (Preferencias > IA), seleccione LLM local y pulse Reparar en Motor de inferencia: solo se descarga el runtime que falta ({size} MB).',
      nothingToRepair: 'No hay nada que reparar: el motor instalado no es el motor NVIDIA CUDA que instala esta aplicación, o ya tiene su runtime de NVIDIA.',
      runtimeMoveFailed: 'No se pudieron instalar los archivos de runtime de NVIDIA ({error}). El motor se dejó como estaba.',
      runtimeDownloadFailed: 'Falló la descarga del runtime NVIDIA CUDA: {error}. Compruebe la conexión a Internet, el proxy o el cortafuegos y vuelva a intentarlo.',
      runtimeWriteFailed: 'No se pudo guardar el runtime NVIDIA CUDA en {dir} ({error}). Compruebe que el disco tiene espacio libre suficiente y vuelva a intentarlo.',
      runtimeArchiveInvalid: 'El runtime NVIDIA CUDA descargado no es un archivo ZIP válido ({error}). Vuelva a intentarlo; si sigue fallando, la descarga se está alterando por el camino, p. ej. por un proxy.',
      runtimeArchiveIncompleteUnchanged: 'La instalación del runtime NVIDIA CUDA está incompleta; faltan DLL de runtime necesarias. El motor instalado se dejó sin cambios.',
      runtimeArchiveIncomplete: 'La instalación del runtime NVIDIA CUDA está incompleta; faltan DLL de runtime necesarias.',
      stagingClearFailed: 'No se pudo borrar una instalación incompleta anterior: {error}',
      stagingCreateFailed: 'No se pudo crear la carpeta de preparación del motor: {error}',
      runtimeDiskSpace: 'No hay espacio libre suficiente para reparar el motor: se necesitan unos {needed} MB en {dir} y hay {free} MB libres. Libere espacio y vuelva a intentarlo.',
      download: {
        stalled: 'La descarga se ha detenido: no han llegado datos durante {seconds} segundos. Compruebe la conexión a Internet, el proxy o el cortafuegos y vuelva a intentarlo.',
        network: 'La descarga falló: {error}. Compruebe la conexión a Internet, el proxy o el cortafuegos y vuelva a intentarlo.',
        write: 'No se pudo guardar el modelo en {dir} ({error}). Compruebe que el disco tiene espacio libre suficiente y vuelva a intentarlo.',
        corrupt: 'El archivo descargado no superó la comprobación de integridad (SHA-256) y se ha descartado. Vuelva a intentarlo; si sigue fallando, la descarga se está alterando por el camino, p. ej. por un proxy.',
        incomplete: 'La descarga terminó antes de tiempo ({received} de {expected} bytes). Vuelva a intentarlo.',
        oversized: 'La descarga superó el tamaño esperado del modelo ({expected} bytes) y se descartó. Es probable que el archivo del servidor haya cambiado desde que esta versión de la aplicación lo incluyó.',
        notModel: 'El archivo descargado no es un modelo GGUF y se descartó. Vuelva a intentarlo; si sigue fallando, el servidor está enviando otra cosa en su lugar, por ejemplo la página de error de un proxy.',
        progress: 'No se pudo informar del progreso de la descarga ({error}).'
      },
      engineUnknown: 'La compilación del motor «{variant}» no es una que esta aplicación pueda instalar.',
      engineUnpinned: 'La compilación del motor «{variant}» no tiene un resumen SHA-256 fijado en esta versión de la aplicación, así que la descarga no se pudo verificar y no se instalará. El motor instalado se dejó sin cambios.',
      runtimeUnpinned: 'El runtime NVIDIA CUDA no tiene un resumen SHA-256 fijado en esta versión de la aplicación, así que no se pudo verificar y no se instaló.'
    },
    engine: {
      progress: {
        runtimeRepaired: 'Runtime NVIDIA CUDA reparado',
        starting: 'Iniciando la descarga…',
        downloading: 'Descargando… {done} / {total} MB',
        extracting: 'Extrayendo llama-server…',
        runtimeDownloading: 'Descargando el runtime NVIDIA CUDA…',
        runtimeDownloadingProgress: 'Descargando el runtime NVIDIA CUDA… {done} / {total} MB',
        runtimeInstalling: 'Instalando el runtime NVIDIA CUDA…',
        done: 'llama-server se instaló correctamente'
      },
      title: 'Motor de inferencia',
      repairRecommended: 'Se recomienda reparar: usa el CUDA Toolkit del PATH',
      needsRepair: 'Necesita reparación: falta el runtime de NVIDIA',
      installed: 'llama-server instalado',
      onPath: 'llama-server encontrado en el PATH',
      notInstalled: 'No instalado',
      repairFromPath: 'Este motor usa el runtime de NVIDIA de un CUDA Toolkit del PATH, así que funciona, pero depende de que ese toolkit siga instalado. Reparar instala la copia propia del motor ({size} MB).',
      repairCpuFallback: 'Se ejecuta en la CPU durante esta sesión, según lo elegido: más lento y sin usar la GPU. Repare para usar la GPU.',
      repairMissing: 'Faltan los archivos de runtime de NVIDIA que necesita este motor, así que no puede usar la GPU y no arrancará. Reparar descarga solo esos archivos ({size} MB); el motor y sus modelos se quedan como están.',
      repair: 'Reparar',
      runOnCpu: 'Usar la CPU por ahora',
      gpuTooSmall: 'Esta GPU tiene {vram} GB de VRAM: demasiado poco para cualquiera de los modelos que ofrecemos. {cpuOnly} será más rápido en este equipo.',
      gpuMemoryUnknown: 'No se pudo leer la memoria de la GPU de este equipo, así que este motor ejecutará los modelos en la CPU.',
      cpuOnly: 'Solo CPU',
      sizeMb: '({size} MB)',
      rowInUse: 'En uso',
      rowRepair: 'Reparar',
      rowSwitch: 'Cambiar',
      rowInstall: 'Instalar',
      switchHint: 'Al cambiar se descarga el nuevo motor y sustituye al actual.',
      remove: 'Quitar',
      pathHint: 'Se usa un llama-server existente del PATH. Si instala uno arriba, la aplicación tendrá su propia copia en una versión que probamos.',
      checkDownloads: 'Buscar descargas disponibles',
      startingDownload: 'Iniciando la descarga…',
      installedName: '{name} instalado.',
      installFailed: 'La instalación falló: {error}',
      repairing: 'Reparando el motor NVIDIA CUDA…',
      repaired: 'Runtime de NVIDIA instalado. El motor CUDA lo cargará la próxima vez que arranque.',
      repairFailed: 'La reparación falló: {error}',
      removing: 'Quitando el motor de inferencia…',
      removed: 'Motor de inferencia quitado.',
      removeFailed: 'No se pudo quitar el motor: {error}',
      variants: {
        linuxCpu: 'Para cualquier equipo Linux Intel o AMD de 64 bits. Solo CPU.',
        linuxVulkan: 'Para equipos Linux con tarjeta gráfica AMD, Intel o NVIDIA.'
      }
    },
    credentials: {
      storeUnavailable: '{backend} no está disponible: {error}. Active las claves solo para la sesión para introducir credenciales en esta ejecución sin guardarlas.'
    },
    runtime: {
      runningOn: 'Se ejecuta en',
      configured: 'Configurado',
      ollamaNotRunning: 'Ollama no está en ejecución.',
      builtinEngine: 'Motor integrado',
      layersOf: '{count}/{total} capas en la GPU',
      layers: '{count} capas en la GPU',
      gpuNotVerified: 'En ejecución: descarga en la GPU sin verificar',
      missingRuntime: 'Al motor {engine} le faltan sus archivos de runtime de NVIDIA, así que no puede usar la GPU. Pulse Reparar en Motor de inferencia, abajo, para descargarlos.',
      gpuIgnored: 'llama.cpp no encontró ninguna GPU utilizable para el motor {engine} y se ejecuta en la CPU.',
      zeroOf: '0 de {total} capas en la GPU: el motor {engine} ejecuta este modelo en la CPU.',
      zero: '0 capas en la GPU: el motor {engine} ejecuta este modelo en la CPU.',
      noOffloadInLog: 'El motor {engine} está en ejecución, pero su registro no muestra ninguna capa descargada en la GPU.',
      details: '{reason} Detalles: {logPath}',
      needsRepair: 'Detenido: el motor necesita reparación',
      failed: 'Detenido: el motor falló',
      starting: 'Arrancando el motor…',
      notStarted: 'Aún no arrancado: arranca con la primera petición o una prueba.',
      engineFlashOn: 'Contexto: {ctx} tokens · caché KV: {kv} · flash attention activada',
      engineFlashOff: 'Contexto: {ctx} tokens · caché KV: {kv} · flash attention desactivada',
      engine: 'Contexto: {ctx} tokens · caché KV: {kv}',
      contextShort: 'El motor arrancó con {actual} tokens de contexto, menos de los {planned} previstos: el Copilot podría detenerse antes. Elija un modelo más pequeño o consulte el registro del motor.',
      pendingSwitch: 'Cambia a {model} con su próxima pregunta.'
    },
    local: {
      bannerTitle: 'IA local: privada, sin conexión, sin costes de API',
      bannerText: 'Ejecute modelos de IA localmente en su ordenador. Ningún dato sale de su equipo.',
      noModel: 'Aún no hay ningún modelo local seleccionado: elija uno abajo.',
      testOllama: 'Probar Ollama',
      testBuiltin: 'Probar el motor integrado',
      detect: 'Detectar capacidades del sistema',
      detecting: 'Detectando el hardware…',
      systemTitle: 'Sistema',
      yourModels: 'Sus modelos',
      noModels: 'Aún no hay modelos: descargue uno abajo o conéctese a Ollama.',
      builtinBadge: 'Integrado',
      ollamaBadge: 'Ollama',
      noTools: 'sin uso de herramientas',
      toolsUnknown: 'uso de herramientas desconocido',
      fileMissing: 'falta el archivo',
      ollamaNotRunning: 'Ollama no está en ejecución',
      inUse: 'En uso',
      use: 'Usar',
      delete: 'Eliminar',
      noToolsWarning: '{model} no puede llamar a herramientas, así que el Copilot podrá responder preguntas, pero no crear gates, leer estadísticas ni ejecutar el gating automático. Elija arriba un modelo sin esa marca o descargue uno abajo.'
    },
    system: {
      cpu: 'CPU',
      cores: {
        one: '{count} núcleo ({arch})',
        other: '{count} núcleos ({arch})'
      },
      ram: 'RAM',
      ramValue: '{total} en total, {free} libres',
      gpu: 'GPU',
      gpuVram: '{name} ({vram} de VRAM)',
      gpuVramUnknown: '{name} (VRAM desconocida)',
      compute: 'Cómputo',
      noGpu: 'No se detectó GPU (solo CPU)',
      recommended: 'Recomendado'
    },
    tiers: {
      tiny: 'Modelos mínimos',
      small: 'Modelos pequeños',
      medium: 'Modelos medianos',
      large: 'Modelos grandes'
    },
    models: {
      title: 'Modelos disponibles',
      recommended: 'Recomendado',
      tooLarge: 'Demasiado grande para este equipo',
      downloaded: 'Descargado',
      verifying: 'Verificando la integridad…',
      starting: 'Iniciando…',
      cancel: 'Cancelar',
      download: 'Descargar',
      retry: 'Reintentar',
      busyTooltip: 'Se está descargando otro modelo',
      license: 'Licencia: {license}',
      viewLicense: 'Ver licencia',
      toolUse: 'Uso de herramientas',
      notMeasured: 'Aún no medido con las herramientas de esta aplicación.',
      evidenceF1: 'Medido el {date}: sus gates de linfocitos T CD4 coincidieron con el gating experto con F1 {cd4} (CD8 {cd8}); intentó un gate en {attempted} de {runs} ejecuciones de prueba; el {malformed} % de sus llamadas a herramientas estaban mal formadas.',
      evidence: 'Medido el {date}: intentó un gate en {attempted} de {runs} ejecuciones de prueba; el {malformed} % de sus llamadas a herramientas estaban mal formadas.',
      turnLimit: {
        one: '; {count} ejecución llegó al límite de turnos.',
        other: '; {count} ejecuciones llegaron al límite de turnos.'
      },
      descriptions: {
        ministral3b: 'El modelo más pequeño que ofrecemos, para equipos sin GPU o con una GPU de menos de 8 GB. Se ejecuta entero en una GPU con unos 4,5 GB de VRAM.',
        ministral8b: 'Se ejecuta entero en una GPU de 8 GB con el contexto completo. Funciona en una GPU más pequeña o sin ella, pero despacio.',
        qwen7b: 'Rápido y capaz en GPU de menos de 16 GB, y funciona en un equipo sin GPU, despacio. Necesita unos 6 GB de VRAM para ser rápido.',
        qwen14b: 'El doble de tamaño que el 7B. Se ejecuta entero en una GPU de 16 GB con el contexto completo; funciona en una GPU de 8 GB, pero despacio.'
      }
    },
    ollama: {
      toggle: '¿Ya usa Ollama? Conéctese a él',
      intro: 'Ollama es una aplicación aparte que usted instala y que ejecuta sus propios modelos. Es {independent} del motor integrado de arriba: no necesita tenerlo instalado para ejecutar modelos localmente, y tenerlo instalado no hace ningún daño. Use esto solo si ya usa Ollama y prefiere servir los modelos desde allí.',
      independent: 'independiente',
      check: 'Comprobar el estado de Ollama',
      checking: 'Comprobando…',
      installed: 'Instalado',
      notInstalled: 'No instalado',
      running: 'En ejecución',
      stopped: 'Detenido',
      notInstalledBox: 'Ollama no está instalado. Descárguelo de {site}, instálelo y vuelva a pulsar «{button}».',
      start: 'Iniciar Ollama',
      starting: 'Iniciando Ollama…',
      listed: 'Sus modelos aparecen en Sus modelos, arriba, marcados como Ollama.',
      noModels: 'Aún no se ha descargado ningún modelo.',
      downloadLabel: 'Descargar un modelo',
      pull: 'Descargar',
      pulling: 'Descargando…',
      pullingMessage: 'Descargando {model}… puede tardar unos minutos',
      pullFailed: 'La descarga falló: {error}',
      advanced: 'Avanzado: endpoint personalizado'
    }
  },
  copilot: {
    backend: {
      maxIterationsKept: {
        one: 'Me detuve tras {iterations} pasos sin terminar esa petición. La acción ({count}) que propuse por el camino no se ve afectada y sigue esperando su aprobación.\n\nPídame que continúe o pruebe una petición más concreta: una población cada vez suele bastar para terminar.',
        other: 'Me detuve tras {iterations} pasos sin terminar esa petición. Las {count} acciones que propuse por el camino no se ven afectadas y siguen esperando su aprobación.\n\nPídame que continúe o pruebe una petición más concreta: una población cada vez suele bastar para terminar.'
      },
      maxIterations: 'Me detuve tras {iterations} pasos sin terminar esa petición.\n\nPídame que continúe o pruebe una petición más concreta: una población cada vez suele bastar para terminar.',
      gateRetryKept: {
        one: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno describía una región que no podía contener ningún evento en los canales en cuestión, así que no se creó ninguno. La acción ({count}) propuesta antes en esta conversación no se ve afectada y sigue esperando su aprobación.\n\nEsto suele significar que el modelo no lee los rangos de los canales antes de elegir las coordenadas. Puede dibujar el gate directamente en el gráfico, o abrir Ajustes de IA y elegir un modelo con mejores resultados medidos en esta tarea.',
        other: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno describía una región que no podía contener ningún evento en los canales en cuestión, así que no se creó ninguno. Las {count} acciones propuestas antes en esta conversación no se ven afectadas y siguen esperando su aprobación.\n\nEsto suele significar que el modelo no lee los rangos de los canales antes de elegir las coordenadas. Puede dibujar el gate directamente en el gráfico, o abrir Ajustes de IA y elegir un modelo con mejores resultados medidos en esta tarea.'
      },
      gateRetry: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno describía una región que no podía contener ningún evento en los canales en cuestión, así que no se creó ninguno.\n\nEsto suele significar que el modelo no lee los rangos de los canales antes de elegir las coordenadas. Puede dibujar el gate directamente en el gráfico, o abrir Ajustes de IA y elegir un modelo con mejores resultados medidos en esta tarea.',
      gateRetryNamingKept: {
        one: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno se rechazó porque su nombre o sus canales no correspondían a este panel (por ejemplo, un marcador que no llevan ni los canales del gate ni sus gates padre), así que no se creó ninguno. La acción ({count}) propuesta antes en esta conversación no se ve afectada y sigue esperando su aprobación.\n\nCompruebe que los marcadores que pidió están anotados en los canales de este archivo (el nombre visible de un canal se puede fijar con Editar nombres de parámetros) o dibuje el gate directamente en el gráfico.',
        other: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno se rechazó porque su nombre o sus canales no correspondían a este panel (por ejemplo, un marcador que no llevan ni los canales del gate ni sus gates padre), así que no se creó ninguno. Las {count} acciones propuestas antes en esta conversación no se ven afectadas y siguen esperando su aprobación.\n\nCompruebe que los marcadores que pidió están anotados en los canales de este archivo (el nombre visible de un canal se puede fijar con Editar nombres de parámetros) o dibuje el gate directamente en el gráfico.'
      },
      gateRetryNaming: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno se rechazó porque su nombre o sus canales no correspondían a este panel (por ejemplo, un marcador que no llevan ni los canales del gate ni sus gates padre), así que no se creó ninguno.\n\nCompruebe que los marcadores que pidió están anotados en los canales de este archivo (el nombre visible de un canal se puede fijar con Editar nombres de parámetros) o dibuje el gate directamente en el gráfico.',
      gateRetryMixedKept: {
        one: 'Me detuve tras {attempts} intentos de colocar un gate. Se rechazaron por motivos distintos (coordenadas que no podían contener ningún evento, o un nombre o canales que no correspondían a este panel), así que no se creó ninguno. La acción ({count}) propuesta antes en esta conversación no se ve afectada y sigue esperando su aprobación.\n\nPuede dibujar el gate directamente en el gráfico, o abrir Ajustes de IA y elegir un modelo con mejores resultados medidos en esta tarea.',
        other: 'Me detuve tras {attempts} intentos de colocar un gate. Se rechazaron por motivos distintos (coordenadas que no podían contener ningún evento, o un nombre o canales que no correspondían a este panel), así que no se creó ninguno. Las {count} acciones propuestas antes en esta conversación no se ven afectadas y siguen esperando su aprobación.\n\nPuede dibujar el gate directamente en el gráfico, o abrir Ajustes de IA y elegir un modelo con mejores resultados medidos en esta tarea.'
      },
      gateRetryMixed: 'Me detuve tras {attempts} intentos de colocar un gate. Se rechazaron por motivos distintos (coordenadas que no podían contener ningún evento, o un nombre o canales que no correspondían a este panel), así que no se creó ninguno.\n\nPuede dibujar el gate directamente en el gráfico, o abrir Ajustes de IA y elegir un modelo con mejores resultados medidos en esta tarea.',
      gateRetryProvenanceKept: {
        one: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno se rechazó porque el modelo escribió sus límites en lugar de que las herramientas de gating de Quarivent los midieran en este archivo, así que no se creó ninguno. La acción ({count}) propuesta antes en esta conversación no se ve afectada y sigue esperando su aprobación.\n\nVuelva a pedirlo nombrando la población, para que se usen las herramientas de medida, o dibuje el gate directamente en el gráfico.',
        other: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno se rechazó porque el modelo escribió sus límites en lugar de que las herramientas de gating de Quarivent los midieran en este archivo, así que no se creó ninguno. Las {count} acciones propuestas antes en esta conversación no se ven afectadas y siguen esperando su aprobación.\n\nVuelva a pedirlo nombrando la población, para que se usen las herramientas de medida, o dibuje el gate directamente en el gráfico.'
      },
      gateRetryProvenance: 'Me detuve tras {attempts} intentos de colocar un gate. Cada uno se rechazó porque el modelo escribió sus límites en lugar de que las herramientas de gating de Quarivent los midieran en este archivo, así que no se creó ninguno.\n\nVuelva a pedirlo nombrando la población, para que se usen las herramientas de medida, o dibuje el gate directamente en el gráfico.',
      repeatStopKept: {
        one: 'Me detuve tras proponer {repeats} veces seguidas gates que ya esperaban su aprobación. La acción ({count}) que propuse por el camino no se ve afectada y sigue esperando su aprobación.\n\nRevísela abajo y luego pídame la siguiente población.',
        other: 'Me detuve tras proponer {repeats} veces seguidas gates que ya esperaban su aprobación. Las {count} acciones que propuse por el camino no se ven afectadas y siguen esperando su aprobación.\n\nRevíselas abajo y luego pídame la siguiente población.'
      },
      missingMarkerKept: {
        one: 'Este archivo no tiene un canal {markers} propio, así que no puedo hacer el gating de una población definida por {markers}. Me detuve en lugar de usar otro canal en su lugar. La acción ({count}) propuesta antes en esta conversación no se ve afectada y sigue esperando su aprobación.\n\nSi algún canal lleva {markers}, nómbrelo con Editar nombres de parámetros; si no, pida un gate que este panel permita.',
        other: 'Este archivo no tiene un canal {markers} propio, así que no puedo hacer el gating de una población definida por {markers}. Me detuve en lugar de usar otro canal en su lugar. Las {count} acciones propuestas antes en esta conversación no se ven afectadas y siguen esperando su aprobación.\n\nSi algún canal lleva {markers}, nómbrelo con Editar nombres de parámetros; si no, pida un gate que este panel permita.'
      },
      missingMarker: 'Este archivo no tiene un canal {markers} propio, así que no puedo hacer el gating de una población definida por {markers}. Me detuve en lugar de usar otro canal en su lugar.\n\nSi algún canal lleva {markers}, nómbrelo con Editar nombres de parámetros; si no, pida un gate que este panel permita.',
      missingMarkersKept: {
        one: 'Este archivo no tiene canales {markers} propios, así que no puedo hacer el gating de poblaciones definidas por ellos. Me detuve en lugar de usar otros canales en su lugar. La acción ({count}) propuesta antes en esta conversación no se ve afectada y sigue esperando su aprobación.\n\nSi algún canal lleva {markers}, nómbrelo con Editar nombres de parámetros; si no, pida un gate que este panel permita.',
        other: 'Este archivo no tiene canales {markers} propios, así que no puedo hacer el gating de poblaciones definidas por ellos. Me detuve en lugar de usar otros canales en su lugar. Las {count} acciones propuestas antes en esta conversación no se ven afectadas y siguen esperando su aprobación.\n\nSi algún canal lleva {markers}, nómbrelo con Editar nombres de parámetros; si no, pida un gate que este panel permita.'
      },
      missingMarkers: 'Este archivo no tiene canales {markers} propios, así que no puedo hacer el gating de poblaciones definidas por ellos. Me detuve en lugar de usar otros canales en su lugar.\n\nSi algún canal lleva {markers}, nómbrelo con Editar nombres de parámetros; si no, pida un gate que este panel permita.',
      contextFullKept: {
        one: 'Me detuve porque esta conversación llenó la ventana de contexto del modelo local. La acción ({count}) que propuse por el camino no se ve afectada y sigue esperando su aprobación.\n\nInicie un chat nuevo para continuar o pida menos poblaciones cada vez.',
        other: 'Me detuve porque esta conversación llenó la ventana de contexto del modelo local. Las {count} acciones que propuse por el camino no se ven afectadas y siguen esperando su aprobación.\n\nInicie un chat nuevo para continuar o pida menos poblaciones cada vez.'
      },
      contextFull: 'Me detuve porque esta conversación llenó la ventana de contexto del modelo local.\n\nInicie un chat nuevo para continuar o pida menos poblaciones cada vez.'
    }
  }
};
