// Português do Brasil: as mesmas chaves da tabela em inglês.
import conversationExportTexts from '$lib/copilot/messages/export.pt-BR.js';
import gating from '$lib/gates/messages/pt-BR.js';
import embedding from '$lib/embedding/messages/pt-BR.js';
import plotTexts from '$lib/figures/messages/pt-BR.js';
import plotDrawingTexts from '$lib/plots/messages/pt-BR.js';
import proliferationTexts from '$lib/proliferation/messages/pt-BR.js';
import graphTexts from '$lib/graph/messages/pt-BR.js';
import statsTexts from '$lib/stats/messages/pt-BR.js';
import workspaceFiles from '$lib/workspace/messages/pt-BR.js';
import startTexts from '$lib/start/messages/pt-BR.js';
import correlationTexts from '$lib/correlation/messages/pt-BR.js';
import doseResponseTexts from '$lib/doseResponse/messages/pt-BR.js';
import aiTexts from '$lib/ai/messages/pt-BR.js';
import px9Texts from '$lib/px9/messages/pt-BR.js';
import copilotTexts from '$lib/copilot/messages/pt-BR.js';
import tutorTexts from '$lib/tutor/messages/pt-BR.js';
import aiPanelsTexts from '$lib/aiPanels/messages/pt-BR.js';
import paletteTexts from '$lib/palette/messages/pt-BR.js';

export default {
  ...conversationExportTexts,
  app: {
    export: statsTexts.appExport,
    name: 'Quarivent FCS',
    description: 'Quarivent FCS - Análise profissional de citometria de fluxo',
    unsaved: {
      title: 'Alterações não salvas',
      message: 'Você tem alterações não salvas. O que deseja fazer?',
      save: 'Salvar',
      dontSave: 'Não salvar',
      cancel: 'Cancelar',
      beforeUpdate: 'Instalar a atualização fecha o Quarivent FCS. Salvar seu trabalho antes?'
    }
  },
  common: {
    ok: 'OK',
    cancel: 'Cancelar',
    close: 'Fechar',
    save: 'Salvar',
    dontSave: 'Não salvar',
    yes: 'Sim',
    no: 'Não',
    copy: 'Copiar',
    copied: 'Copiado',
    clear: 'Limpar',
    dismiss: 'Dispensar',
    export: 'Exportar'
  },
  menu: {
    file: 'Arquivo',
    view: 'Exibir',
    help: 'Ajuda',
    preferences: 'Preferências…',
    quit: 'Sair',
    darkTheme: 'Tema escuro',
    lightTheme: 'Tema claro',
    showStatistics: 'Mostrar painel de estatísticas',
    hideStatistics: 'Ocultar painel de estatísticas',
    checkForUpdates: 'Verificar atualizações',
    version: 'Versão {version}'
  },
  sidebar: {
    label: 'Arquivos e gates',
    files: 'Arquivos',
    gates: 'Gates',
    noFiles: 'Nenhum arquivo aberto',
    noGates: 'Nenhum gate definido',
    fileCount: { zero: 'Nenhum arquivo', one: '{count} arquivo', other: '{count} arquivos' },
    gateCount: { zero: 'Nenhum gate', one: '{count} gate', other: '{count} gates' }
  },
  plots: {
    area: 'Gráficos',
    empty: 'Abra um arquivo FCS para plotar seus eventos.',
    ...plotTexts,
    ...plotDrawingTexts
  },
  stats: {
    ...statsTexts.stats,
    title: 'Estatísticas',
    collapse: 'Recolher painel de estatísticas',
    expand: 'Expandir painel de estatísticas',
    resetHeight: 'Redefinir altura',
    resetHeightTip: 'Redefinir a altura do painel',
    resize: 'Redimensionar painel de estatísticas',
    empty: 'As estatísticas aparecem aqui quando há arquivos abertos e gates desenhados.'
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
    histogramBins: 'Bins do histograma',
    workspace: 'Área de trabalho',
    autoSave: 'Salvamento automático',
    autoSaveOff: 'Desligado',
    autoSaveSeconds: { one: 'A cada {count} segundo', other: 'A cada {count} segundos' },
    export: 'Exportação de imagens',
    dpi: 'Resolução',
    dpi72: '72 DPI (Tela)',
    dpi150: '150 DPI (Rascunho)',
    dpi300: '300 DPI (Impressão)',
    background: 'Fundo',
    backgroundTransparent: 'Transparente',
    backgroundWhite: 'Branco',
    backgroundBlack: 'Preto',
    updates: 'Atualizações',
    autoCheckUpdates: 'Verificar atualizações automaticamente',
    resetDefaults: 'Restaurar padrões'
  },
  language: {
    availableIn: 'O Quarivent FCS agora está disponível em {language}.',
    changeAnyTime: 'Você pode mudar o idioma a qualquer momento nas Preferências.',
    keepEnglish: 'Manter inglês',
    switchTo: 'Mudar para {language}'
  },
  update: {
    downloading: 'Baixando {version}',
    downloadingKeepWorking: 'Baixando… — você pode continuar trabalhando.',
    percentKeepWorking: '{percent}% — você pode continuar trabalhando.',
    upToDateTitle: 'Você está com a versão mais recente',
    upToDateBody: 'Não há versão mais nova disponível.',
    checkFailedTitle: 'Não foi possível verificar atualizações',
    downloadFailedTitle: 'Não foi possível baixar a atualização',
    installFailedTitle: 'Não foi possível instalar a atualização',
    offlineHint: 'Isso é esperado em um computador sem acesso à internet.',
    installFailedHint: 'Nada foi alterado. Você pode tentar de novo em Verificar atualizações.',
    installingTitle: 'Instalando {version}',
    installingBody: 'O Quarivent FCS será fechado e reiniciado quando o instalador terminar.',
    readyTitle: 'A versão {version} está pronta para instalar',
    readyBody:
      'Ela foi baixada e verificada; nada foi instalado ainda. A instalação fecha o Quarivent FCS e o reinicia — antes, você será perguntado se quer salvar o trabalho não salvo.',
    availableTitle: 'A versão {version} está disponível',
    availableBody:
      'A atualização é assinada pela Quarivent e verificada antes de ser instalada. Ela é baixada em segundo plano; você escolhe quando instalar.',
    later: 'Mais tarde',
    installAndRestart: 'Instalar e reiniciar',
    notNow: 'Agora não',
    download: 'Baixar'
  },
  dialog: {
    prompt: 'Digite um valor'
  },
  workspace: {
    toolbar: statsTexts.toolbar,
    ...workspaceFiles,
    open: {
      menu: 'Abrir arquivos FCS…',
      title: 'Abrir arquivos FCS',
      progress: 'Abrindo {name} ({current}/{total})'
    },
    fileList: {
      empty: 'Nenhum arquivo aberto',
      deleteGroupTip: 'Excluir grupo',
      dragHere: 'Arraste amostras para cá',
      newGroupButton: '+ Novo grupo',
      newGroup: { title: 'Novo grupo', label: 'Nome do grupo', placeholder: 'ex.: controles dia 0', create: 'Criar' },
      selected: '{count} selecionado(s)',
      selectAll: 'Todos',
      selectAllTip: 'Selecionar todos',
      selectNone: 'Nenhum',
      selectNoneTip: 'Limpar seleção',
      applyGates: 'Aplicar gates',
      applyGatesTip: 'Avaliar todos os gates nos arquivos selecionados',
      applyingGates: 'Aplicando…',
      applyComp: 'Aplicar comp.',
      applyCompTip: 'Aplicar a matriz de compensação do arquivo ativo aos arquivos selecionados e ligar a compensação neles',
      applyCompSkipped: 'Não aplicada a {files}: a matriz cita canais que esses arquivos não têm.',
      close: 'Fechar',
      closeTip: 'Fechar os arquivos selecionados',
      cancelBatchTip: 'Cancelar a operação em lote',
      cancelling: 'Cancelando…',
      confirmCloseTitle: 'Fechar arquivos',
      confirmClose: { one: 'Fechar {count} arquivo selecionado?', other: 'Fechar {count} arquivos selecionados?' },
      dropToUngroup: 'Solte aqui para tirar do grupo',
      menu: {
        moveToGroup: 'Mover para o grupo',
        noGroups: 'Nenhum grupo ainda',
        newGroup: '+ Novo grupo…',
        removeFromGroup: 'Remover do grupo'
      }
    },
    fileItem: {
      renameTip: 'Clique duas vezes para renomear',
      events: { one: '{n} evento', other: '{n} eventos' },
      closeTip: 'Fechar arquivo',
      compOn: 'Comp',
      compOnTip: 'A compensação está ligada neste arquivo: seus gráficos, contagens, estatísticas e exportações usam a matriz dele.',
      compEdited: 'Comp*',
      compEditedTip:
        'A compensação está ligada neste arquivo com uma matriz que não é a sua matriz de aquisição: editada, importada, calculada ou aplicada a partir de outro arquivo.',
      compMismatch: 'Comp ⚠',
      compMismatchTip:
        'A compensação está ligada neste arquivo, mas a matriz cita canais que o arquivo não tem, então suas contagens e estatísticas não podem ser calculadas. Desligue a compensação neste arquivo ou aplique uma matriz adequada a ele.',
      compUnreadable: 'Sem comp',
      compUnreadableTip: 'Não foi possível ler a matriz de spillover do arquivo: {reason}. A compensação não é aplicada.'
    },
    fileWarnings: {
      reason: {
        badChannelCount: 'o número de canais “{value}” não é um número inteiro',
        wrongEntryCount: 'ela declara {n} canais, o que exige {expected} entradas, mas tem {actual}',
        nonNumeric: 'o coeficiente “{value}” não é um número',
        unknownChannel: 'o canal “{channel}” não é um parâmetro deste arquivo',
        duplicateChannel: 'o canal “{channel}” aparece duas vezes',
        legacyComp: 'ela está guardada apenas na palavra-chave antiga $COMP, que não é suportada'
      },
      spilloverUnreadableFallback: 'Não foi possível ler a matriz de spillover deste arquivo ({keyword}): {reason}. Em seu lugar é usada {other}.',
      spilloverUnreadable: 'Não foi possível ler a matriz de spillover deste arquivo ({keyword}): {reason}. A compensação não foi aplicada.',
      legacyComp:
        'Este arquivo guarda sua compensação apenas na palavra-chave antiga $COMP, que não é suportada. A compensação não foi aplicada.',
      keywordsDefaulted: 'Algumas palavras-chave de parâmetros deste arquivo estão ausentes ou ilegíveis, então foram usados valores padrão: {entries}.',
      keywordMissing: 'parâmetro {parameter} ({name}): {keyword} ausente, usa-se {used}',
      keywordUnreadable: 'parâmetro {parameter} ({name}): {keyword} “{value}” ilegível, usa-se {used}',
      multipleDataSets: 'Conjuntos de dados neste arquivo: {count}. Só o primeiro é lido; os demais são deixados de fora.',
      nextDataUnreadable: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) não é um número inteiro, então não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.',
      nextDataPastEnd: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) aponta para além do fim do arquivo ({size} bytes), então não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.',
      nextDataInside: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) aponta de volta para dentro do mesmo conjunto de dados, então não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.',
      nextDataNoDataSet: 'A palavra-chave $NEXTDATA do conjunto de dados {dataSet} (“{value}”) aponta para o byte {offset}, onde nenhum conjunto de dados pode ser lido, então não é possível encontrar outros conjuntos de dados. Só o primeiro conjunto de dados é lido.'
    },
    fileInfo: {
      file: 'Arquivo:',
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
      saveAsTemplate: 'Salvar como modelo',
      templateName: 'Nome do modelo',
      clearAll: 'Limpar tudo',
      index: '#',
      detector: 'Detector ($PnN)',
      marker: 'Marcador ($PnS)',
      displayName: 'Nome exibido',
      applyChanges: 'Aplicar alterações'
    },
    metadata: {
      title: 'Palavras-chave FCS',
      loading: 'Carregando palavras-chave…',
      count: { one: '{count} palavra-chave', other: '{count} palavras-chave' },
      filterPlaceholder: 'Filtrar palavras-chave…',
      keyword: 'Palavra-chave',
      value: 'Valor',
      showing: 'Mostrando {shown} de {total}',
      noMatch: 'Nenhuma palavra-chave corresponde a "{filter}"'
    }
  },
  compensation: {
    panel: { title: 'Compensação', show: 'Compensação', showTip: 'Mostrar ou ocultar o painel de compensação' },
    fileFilters: { fcs: 'Arquivos FCS', matrix: 'Matriz de compensação', all: 'Todos os arquivos' },
    matrix: {
      on: 'Comp LIG',
      off: 'Comp DESL',
      toggleTitle: 'Ligar/desligar compensação',
      singularTitle: 'A matriz é singular (não invertível)',
      singular: 'Matriz singular',
      sliders: 'Controles',
      slidersTitle: 'Alternar a visão de controles deslizantes para ajuste fino',
      auto: 'Auto',
      autoTitle: 'Calcular a partir de controles de marcação única',
      export: 'Exportar',
      exportTitle: 'Exportar a matriz de compensação para CSV',
      import: 'Importar',
      importTitle: 'Importar a matriz de compensação de um CSV',
      reset: 'Redefinir',
      resetTitle: 'Redefinir para a matriz identidade (sem compensação)',
      diagonalTitle: 'Diagonal (sempre 1,0)',
      cellTitle: 'Spillover {from} → {to}: clique para editar',
      loading: 'Carregando matriz de compensação...',
      noMatrix: 'Nenhuma matriz de compensação encontrada neste arquivo.',
      calculateFromControls: 'Calcular a partir dos controles',
      importFromFile: 'Importar de arquivo',
      size: '{n}×{n}'
    },
    applyAll: {
      button: 'Aplicar a todos os arquivos abertos',
      title: 'Copiar a matriz atual deste arquivo, com a compensação ligada, para cada arquivo aberto cujos canais ela atende',
      changed: 'Aplicada a: {files}.',
      skipped: 'Ignorados, a matriz cita canais que estes arquivos não têm: {files}.'
    },
    auto: {
      title: 'Compensação automática',
      modeSingleStain: 'Marcação única',
      modeFmo: 'Controles FMO',
      singleStainControls: 'Controles de marcação única',
      addControls: '+ Adicionar controles',
      singleStainEmpty: 'Adicione arquivos FCS de controles de marcação única, um por fluorocromo',
      unstained: 'Controle não marcado (opcional)',
      addUnstained: '+ Adicionar controle não marcado',
      positivePercent: 'Positivo % (topo)',
      negativePercent: 'Negativo % (base)',
      calculating: 'Calculando...',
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
      fmoFiles: 'Arquivos de controle FMO',
      addFmo: '+ Adicionar controles FMO',
      fmoHint: 'Cada tubo FMO contém todos os fluorocromos EXCETO um. Selecione o canal ausente de cada arquivo.',
      fmoEmpty: 'Adicione arquivos FCS de controles FMO, um por fluorocromo ausente',
      missing: 'Ausente:',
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
      writeTempFailed: 'Falha ao gravar o arquivo temporário da área de trabalho: {detail}',
      finalizeFailed: 'Falha ao concluir o salvamento da área de trabalho: {detail}'
    },
    file: {
      outputNotAbsolute: 'O caminho de saída deve ser absoluto: {path}',
      parentMissing: 'A pasta superior não existe: {path}',
      outputIsSource: 'O caminho de saída é o arquivo FCS que está sendo exportado: {path}; escolha outro nome de arquivo',
      createFailed: 'Falha ao criar o arquivo: {detail}',
      writeFailed: 'Falha ao gravar: {detail}',
      writeCsvFailed: 'Falha ao gravar o CSV: {detail}',
      templateExtension: 'Modelos de gates usam a extensão .{ext}: {path}',
      templateTooLarge: '{path} é grande demais para ser um modelo de gates.',
      couldNotRead: 'Não foi possível ler {path}: {detail}',
      couldNotWrite: 'Não foi possível gravar {path}: {detail}'
    },
    compensation: {
      autoFailed: 'A compensação automática falhou: {reason}',
      noSingleStain: 'Nenhum controle de marcação única fornecido',
      noDetectors: 'Nenhum canal de detector especificado',
      noFmo: 'Nenhum controle FMO fornecido',
      fmoFailed: 'O cálculo dos limiares FMO falhou: {reason}'
    },
    gatingml: {
      version15: 'Este é um documento Gating-ML 1.5, que não é lido; apenas documentos Gating-ML 2.0 são lidos.'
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
