// Textos dos ficheiros de área de trabalho: guardar, abrir, recuperação, versões
// mais recentes e ficheiros em falta (português europeu).
export default {
  shape: {
    notObject: 'não é um objeto JSON',
    noVersion: 'não tem um número de versão válido',
    noFileList: 'não tem lista de ficheiros',
    fileListMalformed: 'a sua lista de ficheiros está mal formada',
    activeFileMalformed: 'o seu ficheiro ativo está mal formado',
    noGateList: 'não tem lista de gates',
    groupsMalformed: 'os seus grupos estão mal formados',
    labelSetsMalformed: 'as suas populações de etiquetas estão mal formadas'
  },
  newerVersion: {
    titleNamed: 'Esta área de trabalho foi guardada por uma versão mais recente do Quarivent FCS ({version}).',
    title: 'Esta área de trabalho foi guardada por uma versão mais recente do Quarivent FCS.',
    body: 'Os ficheiros, gates e estatísticas abrem normalmente. As definições da versão mais recente que esta versão não conhece não aparecem aqui, mas são mantidas no ficheiro e voltarão a estar lá na versão mais recente.',
    notShown: 'Não apresentado nesta versão: {fields}.',
    nothingUnknown: 'Esta versão conhece todas as definições nela contidas.',
    unknownGates: {
      one: '{count} gate é de um tipo que esta versão não tem, pelo que não pode ser contado aqui: {names}. É mantido no ficheiro.',
      other: '{count} gates são de um tipo que esta versão não tem, pelo que não podem ser contados aqui: {names}. São mantidos no ficheiro.'
    },
    updateNow: 'Atualizar agora',
    openAnyway: 'Abrir mesmo assim',
    hint: 'Aberto a partir de uma versão mais recente',
    hintTip:
      'Esta área de trabalho foi guardada por uma versão mais recente do Quarivent FCS. As definições que esta versão não conhece são mantidas, e guardar volta a gravá-las sem alterações.'
  },
  persistence: {
    fileFilter: 'Área de trabalho do Quarivent',
    saveMenu: 'Guardar área de trabalho',
    loadMenu: 'Carregar área de trabalho…',
    recentMenu: 'Áreas de trabalho recentes',
    clearRecent: 'Limpar',
    saveTip: 'Guardar área de trabalho (Ctrl+S)',
    loadTip: 'Abrir área de trabalho (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Ficheiros em falta',
    missingOnSaveBody: {
      one: 'Não foi encontrado {count} ficheiro desta área de trabalho: {names}.\n\nGuardar agora remove-o, com os seus grupos, nome e compensação, do ficheiro da área de trabalho. Use Localizar para o encontrar primeiro, ou guarde mesmo assim.',
      other:
        'Não foram encontrados {count} ficheiros desta área de trabalho: {names}.\n\nGuardar agora remove-os, com os seus grupos, nomes e compensação, do ficheiro da área de trabalho. Use Localizar para os encontrar primeiro, ou guarde mesmo assim.'
    },
    saveAnyway: 'Guardar mesmo assim',
    saveBeforeOpening: 'Guardar a área de trabalho atual antes de abrir outra?',
    couldNotOpen: 'Não foi possível abrir {name}: {error}',
    notUsable: 'Este não é um ficheiro de área de trabalho utilizável: {problem}.',
    recoverTitle: 'Recuperar alterações não guardadas?',
    recoverBody:
      'Esta área de trabalho tem alterações não guardadas de {when}, recuperadas de uma gravação automática.\n\nAbrir a versão recuperada em vez da última guardada?',
    restoreTitle: 'Restaurar análise não guardada?',
    restoreBody: 'O Quarivent FCS fechou com trabalho não guardado de {when} ({files}, {gates}).\n\nRestaurá-lo? Escolher Não descarta-o.',
    earlierSession: 'uma sessão anterior',
    files: { one: '{count} ficheiro', other: '{count} ficheiros' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Alterações não guardadas',
    save: 'Guardar',
    dontSave: 'Não guardar',
    labelsNotSaved: 'A área de trabalho foi guardada, mas não foi possível guardar com ela as populações de etiquetas importadas.',
    labelFileNotOpen: '{source}: o seu ficheiro ({path}) não está aberto',
    unknownPath: 'desconhecido',
    labelsNotRestored: 'Não foi possível restaurar algumas populações de etiquetas importadas: {problems}',
    gatesKept: 'Estes gates não puderam ser lidos, pelo que não são mostrados; são mantidos sem alterações no ficheiro: {names}',
    axesNotKept: 'O gráfico mostrava {channels}, colunas calculadas que um espaço de trabalho não guarda; mostra os dois primeiros parâmetros do ficheiro. Execute o UMAP de novo para ver a projeção.',
    filesNotOpened: { one: 'Não foi possível abrir {count} ficheiro: {names}', other: 'Não foi possível abrir {count} ficheiros: {names}' },
    autoSaveFailed:
      'A gravação automática do trabalho não guardado falhou ({error}). As cópias de recuperação passam a ir para a pasta de dados da aplicação.',
    autoSaveFallbackFailed: 'A gravação automática do trabalho não guardado falhou ({error}). Guarde a área de trabalho para manter as suas alterações.',
    snapshotUnreadable: 'Não foi possível ler uma cópia de recuperação automática ({error}). É mantida e volta a ser proposta no próximo arranque.',
    snapshotSetAside: 'Não foi possível usar uma cópia de recuperação automática ({error}). Foi mantida como {path}.',
    dismiss: 'Fechar aviso'
  },
  missingFiles: {
    title: 'Ficheiros em falta ({count})',
    dismiss: 'Fechar aviso',
    locate: 'Localizar',
    locating: 'A localizar…',
    dialogTitle: 'Localizar ficheiro em falta',
    fcsFilter: 'Ficheiros FCS'
  }
};
