// Português europeu: as mesmas chaves da tabela em inglês.
import conversationExportTexts from '$lib/copilot/messages/export.pt-PT.js';
import gating from '$lib/gates/messages/pt-PT.js';
import embedding from '$lib/embedding/messages/pt-PT.js';
import plotTexts from '$lib/figures/messages/pt-PT.js';
import plotDrawingTexts from '$lib/plots/messages/pt-PT.js';
import proliferationTexts from '$lib/proliferation/messages/pt-PT.js';
import graphTexts from '$lib/graph/messages/pt-PT.js';
import statsTexts from '$lib/stats/messages/pt-PT.js';
import workspaceFiles from '$lib/workspace/messages/pt-PT.js';
import startTexts from '$lib/start/messages/pt-PT.js';
import correlationTexts from '$lib/correlation/messages/pt-PT.js';
import doseResponseTexts from '$lib/doseResponse/messages/pt-PT.js';
import aiTexts from '$lib/ai/messages/pt-PT.js';
import px9Texts from '$lib/px9/messages/pt-PT.js';
import copilotTexts from '$lib/copilot/messages/pt-PT.js';
import tutorTexts from '$lib/tutor/messages/pt-PT.js';
import aiPanelsTexts from '$lib/aiPanels/messages/pt-PT.js';
import paletteTexts from '$lib/palette/messages/pt-PT.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - Análise profissional de citometria de fluxo',
    unsaved: {
      title: 'Alterações não guardadas',
      message: 'Tem alterações não guardadas. O que pretende fazer?',
      save: 'Guardar',
      dontSave: 'Não guardar',
      cancel: 'Cancelar',
      beforeUpdate: 'Instalar a atualização fecha o Quarivent FCS. Guardar o seu trabalho antes?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Cancelar',
    close: 'Fechar',
    save: 'Guardar',
    dontSave: 'Não guardar',
    yes: 'Sim',
    no: 'Não',
    copy: 'Copiar',
    copied: 'Copiado',
    clear: 'Limpar',
    dismiss: 'Fechar aviso',
    export: 'Exportar'
  },
  menu: {
    file: 'Ficheiro',
    view: 'Ver',
    help: 'Ajuda',
    preferences: 'Preferências…',
    quit: 'Sair',
    darkTheme: 'Tema escuro',
    lightTheme: 'Tema claro',
    showStatistics: 'Mostrar painel de estatísticas',
    hideStatistics: 'Ocultar painel de estatísticas',
    checkForUpdates: 'Procurar atualizações',
    version: 'Versão {version}'
  },
  sidebar: {
    label: 'Ficheiros e gates',
    files: 'Ficheiros',
    gates: 'Gates',
    noFiles: 'Nenhum ficheiro aberto',
    noGates: 'Nenhum gate definido',
    fileCount: { zero: 'Nenhum ficheiro', one: '{count} ficheiro', other: '{count} ficheiros' },
    gateCount: { zero: 'Nenhum gate', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Gráficos',
    empty: 'Abra um ficheiro FCS para representar os seus eventos.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Estatísticas',
    collapse: 'Recolher painel de estatísticas',
    expand: 'Expandir painel de estatísticas',
    resetHeight: 'Repor altura',
    resetHeightTip: 'Repor a altura do painel',
    resize: 'Redimensionar painel de estatísticas',
    empty: 'As estatísticas aparecem aqui quando houver ficheiros abertos e gates desenhados.'
  },
  preferences: {
    title: 'Preferências',
    language: 'Idioma',
    systemLanguage: 'Idioma do sistema ({language})',
    useSystemLanguage: 'Usar o idioma do sistema',
    theme: 'Tema',
    themeDark: 'Escuro',
    themeLight: 'Claro',
    themeSystem: 'Sistema',
    plots: 'Gráficos',
    maxEvents: 'Eventos por dot plot',
    histogramBins: 'Classes do histograma',
    workspace: 'Área de trabalho',
    autoSave: 'Gravação automática',
    autoSaveOff: 'Desligada',
    autoSaveSeconds: { one: 'A cada {count} segundo', other: 'A cada {count} segundos' },
    export: 'Exportação de imagens',
    dpi: 'Resolução',
    dpi72: '72 DPI (Ecrã)',
    dpi150: '150 DPI (Rascunho)',
    dpi300: '300 DPI (Impressão)',
    background: 'Fundo',
    backgroundTransparent: 'Transparente',
    backgroundWhite: 'Branco',
    backgroundBlack: 'Preto',
    updates: 'Atualizações',
    autoCheckUpdates: 'Procurar atualizações automaticamente',
    resetDefaults: 'Repor predefinições'
  },
  language: {
    availableIn: 'O Quarivent FCS está agora disponível em {language}.',
    changeAnyTime: 'Pode mudar o idioma a qualquer momento nas Preferências.',
    keepEnglish: 'Manter inglês',
    switchTo: 'Mudar para {language}'
  },
  update: {
    downloading: 'A transferir {version}',
    downloadingKeepWorking: 'A transferir… — pode continuar a trabalhar.',
    percentKeepWorking: '{percent}% — pode continuar a trabalhar.',
    upToDateTitle: 'Tem a versão mais recente',
    upToDateBody: 'Não há nenhuma versão mais recente disponível.',
    checkFailedTitle: 'Não foi possível procurar atualizações',
    downloadFailedTitle: 'Não foi possível transferir a atualização',
    installFailedTitle: 'Não foi possível instalar a atualização',
    offlineHint: 'Isto é normal num computador sem acesso à Internet.',
    installFailedHint: 'Nada foi alterado. Pode tentar novamente em Procurar atualizações.',
    installingTitle: 'A instalar {version}',
    installingBody: 'O Quarivent FCS será fechado e reiniciado quando o instalador terminar.',
    readyTitle: 'A versão {version} está pronta a instalar',
    readyBody:
      'Foi transferida e verificada; ainda nada foi instalado. A instalação fecha o Quarivent FCS e reinicia-o — antes disso, ser-lhe-á perguntado se quer guardar o trabalho por guardar.',
    availableTitle: 'A versão {version} está disponível',
    availableBody:
      'A atualização é assinada pela Quarivent e verificada antes de ser instalada. É transferida em segundo plano; é o utilizador que escolhe quando instalar.',
    later: 'Mais tarde',
    installAndRestart: 'Instalar e reiniciar',
    notNow: 'Agora não',
    download: 'Transferir'
  },
  dialog: {
    prompt: 'Introduza um valor'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Abrir ficheiros FCS…',
      title: 'Abrir ficheiros FCS',
      progress: 'A abrir {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Nenhum ficheiro aberto',
      deleteGroupTip: 'Eliminar grupo',
      dragHere: 'Arraste amostras para aqui',
      newGroupButton: '+ Novo grupo',
      newGroup: { title: 'Novo grupo', label: 'Nome do grupo', placeholder: 'p. ex. controlos dia 0', create: 'Criar' },
      selected: '{count} selecionado(s)',
      selectAll: 'Todos',
      selectAllTip: 'Selecionar todos',
      selectNone: 'Nenhum',
      selectNoneTip: 'Limpar seleção',
      applyGates: 'Aplicar gates',
      applyGatesTip: 'Avaliar todos os gates nos ficheiros selecionados',
      applyingGates: 'A aplicar…',
      applyComp: 'Aplicar comp.',
      applyCompTip: 'Aplicar a matriz de compensação do ficheiro ativo aos ficheiros selecionados e ligar a compensação nesses ficheiros',
      applyCompSkipped: 'Não aplicada a {files}: a matriz refere canais que esses ficheiros não têm.',
      close: 'Fechar',
      closeTip: 'Fechar os ficheiros selecionados',
      cancelBatchTip: 'Cancelar a operação em lote',
      cancelling: 'A cancelar…',
      confirmCloseTitle: 'Fechar ficheiros',
      confirmClose: { one: 'Fechar {count} ficheiro selecionado?', other: 'Fechar {count} ficheiros selecionados?' },
      dropToUngroup: 'Largue aqui para retirar do grupo',
      menu: {
        moveToGroup: 'Mover para o grupo',
        noGroups: 'Ainda não há grupos',
        newGroup: '+ Novo grupo…',
        removeFromGroup: 'Retirar do grupo'
      }
    },
    fileItem: {
      renameTip: 'Faça duplo clique para mudar o nome',
      events: { one: '{n} evento', other: '{n} eventos' },
      closeTip: 'Fechar ficheiro',
      compOn: 'Comp',
      compOnTip: 'A compensação está ligada neste ficheiro: os seus gráficos, contagens, estatísticas e exportações usam a respetiva matriz.',
      compEdited: 'Comp*',
      compEditedTip:
        'A compensação está ligada neste ficheiro com uma matriz que não é a sua matriz de aquisição: editada, importada, calculada ou aplicada a partir de outro ficheiro.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'A compensação está ligada neste ficheiro, mas a matriz refere canais que o ficheiro não tem, pelo que as contagens e estatísticas não podem ser calculadas. Desligue a compensação neste ficheiro ou aplique uma matriz adequada.',
      compUnreadable: 'Sem comp',
      compUnreadableTip: 'Não foi possível ler a matriz de spillover do ficheiro: {reason}. A compensação não é aplicada.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'o número de canais “{value}” não é um número inteiro',
        wrongEntryCount: 'declara {n} canais, o que exige {expected} entradas, mas tem {actual}',
        nonNumeric: 'o coeficiente “{value}” não é um número',
        unknownChannel: 'o canal “{channel}” não é um parâmetro deste ficheiro',
        duplicateChannel: 'o canal “{channel}” aparece duas vezes',
        legacyComp: 'está guardada apenas na palavra-chave antiga $COMP, que não é suportada'
      },
      spilloverUnreadableFallback: 'Não foi possível ler a matriz de spillover deste ficheiro ({keyword}): {reason}. É usada {other} em seu lugar.',
      spilloverUnreadable: 'Não foi possível ler a matriz de spillover deste ficheiro ({keyword}): {reason}. A compensação não foi aplicada.',
      legacyComp:
        'Este ficheiro guarda a compensação apenas na palavra-chave antiga $COMP, que não é suportada. A compensação não foi aplicada.',
      keywordsDefaulted: 'Algumas palavras-chave de parâmetros deste ficheiro faltam ou são ilegíveis, pelo que foram usados valores predefinidos: {entries}.',
      keywordMissing: 'parâmetro {parameter} ({name}): falta {keyword}, é usado {used}',
      keywordUnreadable: 'parâmetro {parameter} ({name}): {keyword} “{value}” ilegível, é usado {used}',
      multipleDataSets: 'Conjuntos de dados neste ficheiro: {count}. Só o primeiro é lido; os restantes são deixados de fora.',
      nextDataUnreadable: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) não é um número inteiro, pelo que não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.',
      nextDataPastEnd: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) aponta para além do fim do ficheiro ({size} bytes), pelo que não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.',
      nextDataInside: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) aponta de volta para dentro do mesmo conjunto de dados, pelo que não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.',
      nextDataNoDataSet: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) aponta para o byte {offset}, onde nenhum conjunto de dados pode ser lido, pelo que não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.'
    },
    fileInfo: {
      file: 'Ficheiro:',
      events: 'Eventos:',
      parameters: 'Parâmetros:',
      edit: 'Editar',
      editTip: 'Editar nomes dos parâmetros',
      keywords: 'Palavras-chave',
      keywordsTip: 'Ver palavras-chave/metadados FCS',
      compensation: 'Comp:',
      compOn: 'LIG',
      compOff: 'DESL',
      sample: 'Amostra:'
    },
    parameterEditor: {
      title: 'Editar nomes dos parâmetros',
      template: 'Modelo: {name}',
      applyTemplate: 'Aplicar modelo…',
      saveAsTemplate: 'Guardar como modelo',
      templateName: 'Nome do modelo',
      clearAll: 'Limpar tudo',
      index: '#',
      detector: 'Detetor ($PnN)',
      marker: 'Marcador ($PnS)',
      displayName: 'Nome apresentado',
      applyChanges: 'Aplicar alterações'
    },
    metadata: {
      title: 'Palavras-chave FCS',
      loading: 'A carregar palavras-chave…',
      count: { one: '{count} palavra-chave', other: '{count} palavras-chave' },
      filterPlaceholder: 'Filtrar palavras-chave…',
      keyword: 'Palavra-chave',
      value: 'Valor',
      showing: 'A mostrar {shown} de {total}',
      noMatch: 'Nenhuma palavra-chave corresponde a "{filter}"'
    }
  },
  compensation: {
    panel: { title: 'Compensação', show: 'Compensação', showTip: 'Mostrar ou ocultar o painel de compensação' },
    fileFilters: { fcs: 'Ficheiros FCS', matrix: 'Matriz de compensação', all: 'Todos os ficheiros' },
    matrix: {
      on: 'Comp LIG',
      off: 'Comp DESL',
      toggleTitle: 'Ligar/desligar compensação',
      singularTitle: 'A matriz é singular (não invertível)',
      singular: 'Matriz singular',
      sliders: 'Cursores',
      slidersTitle: 'Alternar a vista de cursores para ajuste fino',
      auto: 'Auto',
      autoTitle: 'Calcular a partir de controlos de marcação única',
      export: 'Exportar',
      exportTitle: 'Exportar a matriz de compensação para CSV',
      import: 'Importar',
      importTitle: 'Importar a matriz de compensação de um CSV',
      reset: 'Repor',
      resetTitle: 'Repor a matriz identidade (sem compensação)',
      diagonalTitle: 'Diagonal (sempre 1,0)',
      cellTitle: 'Spillover {from} → {to}: clique para editar',
      loading: 'A carregar a matriz de compensação...',
      noMatrix: 'Não foi encontrada nenhuma matriz de compensação neste ficheiro.',
      calculateFromControls: 'Calcular a partir dos controlos',
      importFromFile: 'Importar de ficheiro',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Aplicar a todos os ficheiros abertos',
      title: 'Copiar a matriz atual deste ficheiro, com a compensação ligada, para cada ficheiro aberto a cujos canais se ajusta',
      changed: 'Aplicada a: {files}.',
      skipped: 'Ignorados, a matriz refere canais que estes ficheiros não têm: {files}.'
    },
    auto: {
      title: 'Compensação automática',
      modeSingleStain: 'Marcação única',
      modeFmo: 'Controlos FMO',
      singleStainControls: 'Controlos de marcação única',
      addControls: '+ Adicionar controlos',
      singleStainEmpty: 'Adicione ficheiros FCS de controlos de marcação única, um por fluorocromo',
      unstained: 'Controlo não marcado (opcional)',
      addUnstained: '+ Adicionar controlo não marcado',
      positivePercent: 'Positivo % (topo)',
      negativePercent: 'Negativo % (base)',
      calculating: 'A calcular...',
      calculateSpillover: 'Calcular matriz de spillover',
      computedMatrix: 'Matriz de spillover calculada',
      diagnostics: 'Diagnóstico',
      columns: {
        channel: 'Canal',
        pos: 'Pos',
        neg: 'Neg',
        posMfi: 'MFI pos',
        negMfi: 'MFI neg',
        stainIndex: 'Stain index',
        median: 'Mediana',
        spread: 'Dispersão (rSD)',
        gateBoundary: 'Limite do gate',
        quality: 'Qualidade'
      },
      applyToWorkspace: 'Aplicar à área de trabalho',
      discard: 'Descartar',
      fmoFiles: 'Ficheiros de controlo FMO',
      addFmo: '+ Adicionar controlos FMO',
      fmoHint: 'Cada tubo FMO contém todos os fluorocromos EXCETO um. Selecione o canal em falta de cada ficheiro.',
      fmoEmpty: 'Adicione ficheiros FCS de controlos FMO, um por fluorocromo em falta',
      missing: 'Em falta:',
      calculateFmo: 'Calcular limiares FMO',
      fmoResults: 'Resultados dos limiares FMO',
      quality: { tight: 'Estreita', moderate: 'Moderada', wide: 'Larga' },
      clearResults: 'Limpar resultados',
      remove: 'Remover'
    }
  },
  analysis: { ...statsTexts.analysis, graph: graphTexts.graph },
  errors: {
    unknown: 'Erro desconhecido.',
    command: {
      invalidArgs: 'Argumento inválido `{key}` para o comando `{command}`: {reason}',
      notFound: 'Comando {command} não encontrado'
    },
    workspace: {
      loadFailed: 'Falha ao carregar a área de trabalho: {detail}',
      writeTempFailed: 'Falha ao gravar o ficheiro temporário da área de trabalho: {detail}',
      finalizeFailed: 'Falha ao concluir a gravação da área de trabalho: {detail}'
    },
    file: {
      outputNotAbsolute: 'O caminho de saída tem de ser absoluto: {path}',
      parentMissing: 'A pasta superior não existe: {path}',
      outputIsSource: 'O caminho de saída é o ficheiro FCS que está a ser exportado: {path}; escolha outro nome de ficheiro',
      createFailed: 'Falha ao criar o ficheiro: {detail}',
      writeFailed: 'Falha ao gravar: {detail}',
      writeCsvFailed: 'Falha ao gravar o CSV: {detail}',
      templateExtension: 'Os modelos de gates usam a extensão .{ext}: {path}',
      templateTooLarge: '{path} é demasiado grande para ser um modelo de gates.',
      couldNotRead: 'Não foi possível ler {path}: {detail}',
      couldNotWrite: 'Não foi possível gravar {path}: {detail}'
    },
    compensation: {
      autoFailed: 'A compensação automática falhou: {reason}',
      noSingleStain: 'Não foi fornecido nenhum controlo de marcação única',
      noDetectors: 'Não foi especificado nenhum canal de detetor',
      noFmo: 'Não foi fornecido nenhum controlo FMO',
      fmoFailed: 'O cálculo dos limiares FMO falhou: {reason}'
    },
    gatingml: {
      version15: 'Este é um documento Gating-ML 1.5, que não é lido; só são lidos documentos Gating-ML 2.0.'
    }
  },
  proliferation: proliferationTexts,
  embedding,
  gating,
  ...startTexts,
  ...correlationTexts,
  ...doseResponseTexts,
  ...aiTexts,
  ...px9Texts,
  copilot: { ...aiTexts.copilot, ...copilotTexts },
  tutor: tutorTexts,
  aiPanels: aiPanelsTexts,
  palette: paletteTexts
};
