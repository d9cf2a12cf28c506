// Textos da página inicial e da caixa Acerca de (português europeu).
export default {
  start: {
    title: 'Bem-vindo ao Quarivent FCS',
    subtitle: 'Abra ficheiros FCS ou uma área de trabalho guardada para começar.',
    openFiles: 'Abrir ficheiros FCS…',
    loadWorkspace: 'Carregar área de trabalho…',
    drop: 'Ou largue ficheiros FCS em qualquer ponto desta janela.',
    recentWorkspaces: 'Áreas de trabalho recentes',
    recentFiles: 'Ficheiros recentes',
    noRecentWorkspaces: 'Ainda não foi aberta nenhuma área de trabalho.',
    noRecentFiles: 'Ainda não foi aberto nenhum ficheiro.',
    missing: 'Não encontrado',
    missingHint: '{name} já não está em {folder}.',
    remove: 'Remover',
    removeNamed: 'Remover {name} da lista',
    openNamed: 'Abrir {name}',
    when: 'Aberto {when}'
  },
  about: {
    menu: 'Acerca do Quarivent FCS',
    title: 'Acerca do Quarivent FCS',
    version: 'Versão',
    unknownVersion: 'desconhecida',
    built: 'Compilado',
    commit: 'Commit',
    dataFolder: 'Pasta de dados',
    dataFolderUnknown: 'não disponível',
    notices: 'Avisos de terceiros',
    noticesLoading: 'A carregar os avisos…',
    noticesFailed: 'Não foi possível ler os avisos de terceiros: {detail}'
  }
};
