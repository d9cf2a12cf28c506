// Textos da página inicial e da caixa Sobre (português do Brasil).
export default {
  start: {
    title: 'Bem-vindo ao Quarivent FCS',
    subtitle: 'Abra arquivos FCS ou uma área de trabalho salva para começar.',
    openFiles: 'Abrir arquivos FCS…',
    loadWorkspace: 'Carregar área de trabalho…',
    drop: 'Ou solte arquivos FCS em qualquer lugar desta janela.',
    recentWorkspaces: 'Áreas de trabalho recentes',
    recentFiles: 'Arquivos recentes',
    noRecentWorkspaces: 'Nenhuma área de trabalho aberta ainda.',
    noRecentFiles: 'Nenhum arquivo aberto ainda.',
    missing: 'Não encontrado',
    missingHint: '{name} não está mais em {folder}.',
    remove: 'Remover',
    removeNamed: 'Remover {name} da lista',
    openNamed: 'Abrir {name}',
    when: 'Aberto {when}'
  },
  about: {
    menu: 'Sobre o Quarivent FCS',
    title: 'Sobre o Quarivent FCS',
    version: 'Versão',
    unknownVersion: 'desconhecida',
    built: 'Compilado',
    commit: 'Commit',
    dataFolder: 'Pasta de dados',
    dataFolderUnknown: 'não disponível',
    notices: 'Avisos de terceiros',
    noticesLoading: 'Carregando os avisos…',
    noticesFailed: 'Não foi possível ler os avisos de terceiros: {detail}'
  }
};
