// Textos dos arquivos de área de trabalho: salvar, abrir, recuperação, versões
// mais novas e arquivos ausentes (português do Brasil).
export default {
  shape: {
    notObject: 'não é um objeto JSON',
    noVersion: 'não tem número de versão válido',
    noFileList: 'não tem lista de arquivos',
    fileListMalformed: 'sua lista de arquivos está malformada',
    activeFileMalformed: 'seu arquivo ativo está malformado',
    noGateList: 'não tem lista de gates',
    groupsMalformed: 'seus grupos estão malformados',
    labelSetsMalformed: 'suas populações de rótulos estão malformadas'
  },
  newerVersion: {
    titleNamed: 'Esta área de trabalho foi salva por uma versão mais nova do Quarivent FCS ({version}).',
    title: 'Esta área de trabalho foi salva por uma versão mais nova do Quarivent FCS.',
    body: 'Arquivos, gates e estatísticas abrem normalmente. Configurações da versão mais nova que esta versão não conhece não aparecem aqui, mas são mantidas no arquivo e estarão de volta na versão mais nova.',
    notShown: 'Não exibido nesta versão: {fields}.',
    nothingUnknown: 'Esta versão conhece todas as configurações dela.',
    unknownGates: {
      one: '{count} gate é de um tipo que esta versão não tem, então não pode ser contado aqui: {names}. Ele é mantido no arquivo.',
      other: '{count} gates são de um tipo que esta versão não tem, então não podem ser contados aqui: {names}. Eles são mantidos no arquivo.'
    },
    updateNow: 'Atualizar agora',
    openAnyway: 'Abrir mesmo assim',
    hint: 'Aberto de uma versão mais nova',
    hintTip:
      'Esta área de trabalho foi salva por uma versão mais nova do Quarivent FCS. As configurações que esta versão não conhece são mantidas, e salvar as grava de volta sem alteração.'
  },
  persistence: {
    fileFilter: 'Área de trabalho do Quarivent',
    saveMenu: 'Salvar área de trabalho',
    loadMenu: 'Carregar área de trabalho…',
    recentMenu: 'Áreas de trabalho recentes',
    clearRecent: 'Limpar',
    saveTip: 'Salvar área de trabalho (Ctrl+S)',
    loadTip: 'Abrir área de trabalho (Ctrl+Shift+O)',
    missingOnSaveTitle: 'Arquivos ausentes',
    missingOnSaveBody: {
      one: '{count} arquivo desta área de trabalho não foi encontrado: {names}.\n\nSalvar agora o remove, com seus grupos, nome e compensação, do arquivo da área de trabalho. Use Localizar para encontrá-lo antes, ou salve mesmo assim.',
      other:
        '{count} arquivos desta área de trabalho não foram encontrados: {names}.\n\nSalvar agora os remove, com seus grupos, nomes e compensação, do arquivo da área de trabalho. Use Localizar para encontrá-los antes, ou salve mesmo assim.'
    },
    saveAnyway: 'Salvar mesmo assim',
    saveBeforeOpening: 'Salvar a área de trabalho atual antes de abrir outra?',
    couldNotOpen: 'Não foi possível abrir {name}: {error}',
    notUsable: 'Este não é um arquivo de área de trabalho utilizável: {problem}.',
    recoverTitle: 'Recuperar alterações não salvas?',
    recoverBody:
      'Esta área de trabalho tem alterações não salvas de {when}, recuperadas de um salvamento automático.\n\nAbrir a versão recuperada em vez da última salva?',
    restoreTitle: 'Restaurar análise não salva?',
    restoreBody: 'O Quarivent FCS fechou com trabalho não salvo de {when} ({files}, {gates}).\n\nRestaurá-lo? Escolher Não o descarta.',
    earlierSession: 'uma sessão anterior',
    files: { one: '{count} arquivo', other: '{count} arquivos' },
    gates: { one: '{count} gate', other: '{count} gates' },
    unsavedTitle: 'Alterações não salvas',
    save: 'Salvar',
    dontSave: 'Não salvar',
    labelsNotSaved: 'A área de trabalho foi salva, mas as populações de rótulos importadas não puderam ser guardadas com ela.',
    labelFileNotOpen: '{source}: seu arquivo ({path}) não está aberto',
    unknownPath: 'desconhecido',
    labelsNotRestored: 'Algumas populações de rótulos importadas não puderam ser restauradas: {problems}',
    gatesKept: 'Estes gates não puderam ser lidos, então não são mostrados; eles são mantidos sem alterações no arquivo: {names}',
    axesNotKept: 'O gráfico mostrava {channels}, colunas calculadas que um espaço de trabalho não guarda; ele mostra os dois primeiros parâmetros do arquivo. Execute o UMAP de novo para ver a projeção.',
    filesNotOpened: { one: 'Não foi possível abrir {count} arquivo: {names}', other: 'Não foi possível abrir {count} arquivos: {names}' },
    autoSaveFailed:
      'O salvamento automático do trabalho não salvo falhou ({error}). As cópias de recuperação agora vão para a pasta de dados do aplicativo.',
    autoSaveFallbackFailed: 'O salvamento automático do trabalho não salvo falhou ({error}). Salve a área de trabalho para manter suas alterações.',
    snapshotUnreadable: 'Não foi possível ler uma cópia de recuperação automática ({error}). Ela é mantida e oferecida de novo na próxima inicialização.',
    snapshotSetAside: 'Não foi possível usar uma cópia de recuperação automática ({error}). Ela foi mantida como {path}.',
    dismiss: 'Dispensar'
  },
  missingFiles: {
    title: 'Arquivos ausentes ({count})',
    dismiss: 'Dispensar',
    locate: 'Localizar',
    locating: 'Localizando…',
    dialogTitle: 'Localizar arquivo ausente',
    fcsFilter: 'Arquivos FCS'
  }
};
