// zorda-screen: opens one screen of a library on the embedded demo plant, for the screens that no
// entry of the host opens (in the real installation the host's own screens open them).
//
//   zorda-screen [--database FILE] [--company N] [--language N] [--screenshot FILE [--inspect]] NAME [KEY...]
//   zorda-screen --list      (the screens, their demo rows and what to try on the demo plant)
//   zorda-screen --menu
//
// It loads the libraries and hands the connection over with the host's own steps (host/hostsession.h:
// the demo file's check, the connection set-up, DBSync with the hand-over committed right after,
// LibExit and the exit) and finds NAME in the screen registry (platform/ui/screenregistry.h) that
// the libraries' units fill as they are loaded; the libraries have no export of their own for it.
// The screen opens on its demo row; KEY arguments select another row, in the order `--list` names
// them.

#include "database/demofile.h"
#include "host/hostsession.h"
#include "platform/data/connection.h"
#include "platform/ui/component.h"
#include "platform/ui/form.h"
#include "platform/ui/language.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "chooser.h"
#include "screenreading.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

using zorda::ui::ScreenEntry;
using zorda::ui::ScreenRegistry;

QTextStream out(stdout);
QTextStream err(stderr);

constexpr const char* kUsage =
    "usage: zorda-screen [--database FILE] [--company N] [--language N] [--screenshot FILE [--inspect]] [--choose] NAME [KEY...]\n"
    "       zorda-screen --list | --menu\n"
    "Opens a screen of the libraries on the embedded demo database, on its demo row or on the row\n"
    "the KEY arguments select (in the order --list names them).\n"
    "  --list             the screens and the demo rows they open on\n"
    "  --menu             the screens by subsystem, one per line: subsystem, name and title, tab-separated\n"
    "  --database FILE    the embedded database (default: the demo database of zorda-host)\n"
    "  --company N        the company the host sets (1)\n"
    "  --language N       1 Portuguese, 2 Spanish, 3 English (1)\n"
    "  --screenshot FILE  render the screen off screen, save its picture as PNG and exit\n"
    "  --inspect          after the picture, open each tab of the screen and write what it shows\n"
    "                     (window, grid columns, field texts) to the error output\n"
    "  --choose           without KEY arguments, an editor opens through its list, or on the row the\n"
    "                     user picks in a lookup (the host's \"Telas\" menu opens the screens so)\n";

// The libraries, in the order they are loaded: a screen of a unit that two libraries share belongs
// to the first.
const QStringList kLibraries = {QStringLiteral("PatchFaturamento"), QStringLiteral("PatchTransporte"),
                                QStringLiteral("PatchVendas")};

struct Options {
  bool list = false;
  bool menu = false;
  bool choose = false;
  QString database;
  QString company = QStringLiteral("1");
  QString language = QStringLiteral("1");
  QString screenshot;
  bool inspect = false;
  QString name;
  QStringList keys;
};

std::optional<Options> parseArguments(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    auto value = [&](QString& into) {
      if (i + 1 >= argc)
        return false;
      into = QString::fromLocal8Bit(argv[++i]);
      return true;
    };
    if (arg == u"--help" || arg == u"-h") {
      std::fputs(kUsage, stdout);
      std::exit(0);
    } else if (arg == u"--list") {
      o.list = true;
    } else if (arg == u"--menu") {
      o.menu = true;
    } else if (arg == u"--choose") {
      o.choose = true;
    } else if (arg == u"--database") {
      if (!value(o.database))
        return std::nullopt;
    } else if (arg == u"--company" || arg == u"--language") {
      // The host's ranges: a company code of 0 or more (0 for all), a language of 1 to 3.
      const bool company = arg == u"--company";
      QString& into = company ? o.company : o.language;
      if (!value(into)) {
        std::fprintf(stderr, "zorda-screen: %s needs a value\n", qPrintable(arg));
        return std::nullopt;
      }
      bool number = false;
      const int n = into.trimmed().toInt(&number);
      if (company && (!number || n < 0)) {
        std::fprintf(stderr, "zorda-screen: --company takes a company code, a whole number (0 for all): %s\n",
                     qPrintable(into));
        return std::nullopt;
      }
      if (!company && (!number || n < 1 || n > 3)) {
        std::fprintf(stderr, "zorda-screen: --language takes 1, 2 or 3: %s\n", qPrintable(into));
        return std::nullopt;
      }
      into = QString::number(n);
    } else if (arg == u"--screenshot") {
      if (!value(o.screenshot))
        return std::nullopt;
    } else if (arg == u"--inspect") {
      o.inspect = true;
    } else if (arg.startsWith(u'-')) {
      std::fprintf(stderr, "zorda-screen: unknown option %s\n", argv[i]);
      return std::nullopt;
    } else if (o.name.isEmpty()) {
      o.name = arg;
    } else {
      o.keys << arg;
    }
  }
  if ((o.list && o.menu) || (o.inspect && o.screenshot.isEmpty()))
    return std::nullopt;
  if ((o.list || o.menu) == !o.name.isEmpty())
    return std::nullopt;
  return o;
}

// One library loaded as the host loads it.
struct Library {
  QString name;
  zorda::host::LibraryEntries entries;
};

// Loads the libraries found beside the program, up to the one that registers `wanted` (all of them
// when it is empty).
std::vector<Library> loadLibraries(const QString& wanted) {
  std::vector<Library> loaded;
  for (const QString& name : kLibraries) {
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/lib") + name + QStringLiteral(".so");
    if (!QFileInfo::exists(path))
      continue;
    Library lib{name, {}};
    QString error;
    if (!zorda::host::loadLibrary(path, QString(), lib.entries, error)) {
      err << "zorda-screen: " << error << "\n";
      continue;
    }
    loaded.push_back(lib);
    if (!wanted.isEmpty() && ScreenRegistry::instance().find(wanted))
      break;
  }
  return loaded;
}

// The libraries unloaded in the reverse order; with the host's connection, the host's exit after each
// (a transaction a library left open is rolled back).
void unloadLibraries(std::vector<Library>& libraries, zorda::data::Connection* host = nullptr) {
  for (auto it = libraries.rbegin(); it != libraries.rend(); ++it) {
    if (host)
      zorda::host::finish(*host, it->entries, err);
    else
      zorda::host::unloadLibrary(it->entries);
  }
  libraries.clear();
}

QString keysText(const ScreenEntry& e) {
  if (e.keyNames.isEmpty())
    return QStringLiteral("-");
  QStringList parts;
  for (int i = 0; i < e.keyNames.size(); ++i)
    parts << e.keyNames[i] + u'=' + e.demoKeys.value(i);
  return parts.join(u' ');
}

// What a newcomer tries on the demo plant, after the screen's demo row in the list; buttons by the
// captions they show (no accelerator marks).
const QHash<QString, QString> kDemoTasks = {
    {QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"),
     QStringLiteral("a NF-e 12345: Data Entrada de hoje, Categoria de Entrada 10, Ordem Compra 2026/5081 (o detergente), Importar")},
    // The import pages open on the day (as the screen does); the received documents keep their XML's dates.
    {QStringLiteral("TF_Nota_Entrada_Novo"),
     QStringLiteral("Importação XML e Multi CTe abrem no dia de hoje: Período Emissão de 14/12/2026 a 15/12/2026 "
                    "mostra os documentos recebidos (as datas dos seus XML); a NF-e 12345: Gerar Nota Entrada; "
                    "o CT-e 771: Importar Multi CTe")},
    {QStringLiteral("TF_DigitacaoPedido"),
     QStringLiteral("Localiza lista os pedidos do dia; Altera no pedido 30001 mostra o crédito do cliente 9001")},
    {QStringLiteral("TF_DigitacaoPedidoDetalhe"), QStringLiteral("pela lista Digitação Pedido Venda: pedido 30001")},
    {QStringLiteral("TF_Recebimento_Titulo"),
     QStringLiteral("Critério Cliente, cliente 9051 (Pantanal Carnes), Tipo Baixa 80 (dinheiro), um título, Baixar")},
    {QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), QStringLiteral("o título 79001 da Pantanal Carnes: Valor, Grava")},
    {QStringLiteral("TF_Nota_Faturada"), QStringLiteral("o romaneio faturado 1031 (empresa 4); boletos a laser no romaneio 1051")},
};

int listScreens() {
  std::vector<Library> libraries = loadLibraries(QString());
  {
    // The entries' routines and texts live in the libraries: the copies go before the libraries do.
    const std::vector<ScreenEntry> entries = ScreenRegistry::instance().entries();
    qsizetype nameWidth = 0;
    for (const ScreenEntry& e : entries)
      nameWidth = std::max(nameWidth, e.name.size());
    for (const ScreenEntry& e : entries) {
      out << e.name.leftJustified(nameWidth + 2) << keysText(e);
      if (const auto tarefa = kDemoTasks.constFind(e.name); tarefa != kDemoTasks.cend())
        out << "  | experimente: " << *tarefa;
      out << "\n";
    }
    out.flush();
  }
  unloadLibraries(libraries);
  return 0;
}

// The subsystems, by the folder of the unit that registered the screen, in the order of the menu.
const QList<QPair<QString, QString>> kSubsystems = {
    {QStringLiteral("billing/"), QStringLiteral("Faturamento")},
    {QStringLiteral("edoc/"), QStringLiteral("Documentos Eletrônicos")},
    {QStringLiteral("printing/"), QStringLiteral("Impressão de Documentos")},
    {QStringLiteral("finance/receivables/"), QStringLiteral("Contas a Receber e Boletos")},
    {QStringLiteral("sales/orders/"), QStringLiteral("Pedidos de Venda")},
    {QStringLiteral("sales/returns/"), QStringLiteral("Devoluções e Liberações")},
    {QStringLiteral("finance/payables/"), QStringLiteral("Contas a Pagar")},
    {QStringLiteral("purchasing/inbound/"), QStringLiteral("Notas Fiscais de Entrada")},
    {QStringLiteral("purchasing/xmlimport/"), QStringLiteral("Importação de XML")},
    {QStringLiteral("transport/"), QStringLiteral("Integrações de Transporte")},
    {QStringLiteral("entities/"), QStringLiteral("Cadastro de Entidades (PatchTransporte)")},
    {QStringLiteral("salesparams/"), QStringLiteral("Parâmetros de Vendas (PatchVendas)")},
    {QStringLiteral("framework/"), QStringLiteral("Geral")},
};

int subsystemOf(const QString& sourceFile) {
  const QString file = QString(sourceFile).replace(u'\\', u'/');
  for (qsizetype i = 0; i < kSubsystems.size(); ++i)
    if (file.startsWith(kSubsystems[i].first) || file.contains(u'/' + kSubsystems[i].first))
      return int(i);
  return int(kSubsystems.size()) - 1;
}

// Each screen by the title its window shows (the walk of the launcher's tests checks that the title a
// screen shows starts with this one); a title that names its row ("Notas Faturadas  -  Romaneio: 1031")
// is given without it.
const QHash<QString, QString> kTitles = {
    {QStringLiteral("TF_AprovacaoTituloPagarDetalhe"), QStringLiteral("Detalhes da Devolução")},
    {QStringLiteral("TF_AtualizaObservacaoNota"), QStringLiteral("Atualizar Observação das Notas")},
    {QStringLiteral("TF_Banco"), QStringLiteral("Banco")},
    {QStringLiteral("TF_CEP"), QStringLiteral("Pesquisa CEP")},
    {QStringLiteral("TF_CepCadastro"), QStringLiteral("Cep")},
    {QStringLiteral("TF_ConsultaPreCadastroEntidade"), QStringLiteral("Consulta Pré Cadastro de Clientes")},
    {QStringLiteral("TF_ControlePallet"), QStringLiteral("Controle Pallet's")},
    {QStringLiteral("TF_Dados_XML_Novo"), QStringLiteral("Dados XML")},
    {QStringLiteral("TF_DevolucaoMercadoriaAssistente"), QStringLiteral("Assistente - Devolução Mercadoria")},
    {QStringLiteral("TF_DigitacaoPedido"), QStringLiteral("Digitação Pedido Venda")},
    {QStringLiteral("TF_DigitacaoPedidoDetalhe"), QStringLiteral("Detalhe Pedido")},
    {QStringLiteral("TF_DigitacaoPedidoDetalhe_Refaturamento"), QStringLiteral("Detalhe Pedido")},
    {QStringLiteral("TF_DistribuicaoZudozira"), QStringLiteral("Distribuição")},
    {QStringLiteral("TF_DistribuicaoZudoziraPeso"), QStringLiteral("Distribuição")},
    {QStringLiteral("TF_DocumentosInconsistentes"), QStringLiteral("Documentos Inconsistentes")},
    {QStringLiteral("TF_Entidade2"), QStringLiteral("Entidade")},
    {QStringLiteral("TF_Entidade2ClienteContaCategoria"), QStringLiteral("Conta Categoria")},
    {QStringLiteral("TF_Entidade2_Cliente"), QStringLiteral("Entidade Cliente")},
    {QStringLiteral("TF_Entidade2_ClienteCateg"), QStringLiteral("Categorias do Cliente")},
    {QStringLiteral("TF_Entidade2_Cliente_Informacao"), QStringLiteral("Cliente Informações")},
    {QStringLiteral("TF_Entidade2_Detalhe"), QStringLiteral("Entidade Detalhe")},
    {QStringLiteral("TF_Entidade2_Detalhe_Funcionario_Empresa"), QStringLiteral("Funcionário")},
    {QStringLiteral("TF_Entidade2_Fornecedor"), QStringLiteral("Fornecedor")},
    {QStringLiteral("TF_Entidade2_Fornecedor_ContasBancarias"), QStringLiteral("Contas Bancárias")},
    {QStringLiteral("TF_Entidade2_Representante"), QStringLiteral("Agente")},
    {QStringLiteral("TF_Entidade2_Terceiro"), QStringLiteral("Terceiro")},
    {QStringLiteral("TF_Erro"), QStringLiteral("Mensagem")},
    {QStringLiteral("TF_ExpedicaoLogin"), QStringLiteral("Login")},
    {QStringLiteral("TF_ExportacaoProdutosExpedidos"), QStringLiteral("Exportação de Produtos Expedidos")},
    {QStringLiteral("TF_Faturamento"), QStringLiteral("Faturamento de Saída")},
    {QStringLiteral("TF_FaturamentoAntecipadoContainer"), QStringLiteral("Faturamento Antecipado")},
    {QStringLiteral("TF_FaturamentoRemessaFormacaoLote"), QStringLiteral("Remessa Formação Lote")},
    {QStringLiteral("TF_Faturamento_Agrupar_Romaneios"), QStringLiteral("Agrupar Romaneios")},
    {QStringLiteral("TF_Faturamento_Consulta_Pedidos"), QStringLiteral("Pedidos")},
    {QStringLiteral("TF_Faturamento_Detalhe"), QStringLiteral("Detalhe do Romaneio")},
    {QStringLiteral("TF_Faturamento_Detalhe_Romaneio"), QStringLiteral("Detalhes Romaneio")},
    {QStringLiteral("TF_Faturamento_Detalhe_RomaneioCompPagFrete"), QStringLiteral("Detalhes Componentes do Pagamento do Frete")},
    {QStringLiteral("TF_Faturamento_Detalhe_RomaneioInfoPagPrazo"), QStringLiteral("Detalhes Informações do Pagamento a Prazo")},
    {QStringLiteral("TF_Faturamento_Detalhe_RomaneioPagamentoFrete"), QStringLiteral("Detalhes Pagamento de Frete")},
    {QStringLiteral("TF_Faturamento_Detalhe_RomaneioValePedagio"), QStringLiteral("Detalhes CT-e Vale Pedagio")},
    {QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Frete"), QStringLiteral("Valor Frete")},
    {QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Remessa"), QStringLiteral("Detalhes Pedidos Remessa Armazenagem")},
    {QStringLiteral("TF_Faturamento_Impressao_Parametros"), QStringLiteral("Impressão")},
    {QStringLiteral("TF_Faturamento_Nota_Saida"), QStringLiteral("Detalhes Nota Fiscal")},
    {QStringLiteral("TF_Faturamento_Nota_Saida_Item"), QStringLiteral("Detalhes Item")},
    {QStringLiteral("TF_FiltroGlobal"), QStringLiteral("Filtro")},
    {QStringLiteral("TF_FiltroGlobal2"), QStringLiteral("Filtro")},
    {QStringLiteral("TF_Fretes_CTRC"), QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas")},
    {QStringLiteral("TF_Gera_Nota_Saida"), QStringLiteral("Gera Nota Fiscal")},
    {QStringLiteral("TF_GerarFrete"), QStringLiteral("Gerar Frete")},
    {QStringLiteral("TF_Historico_Entidade"), QStringLiteral("Histórico de alterações Efetuadas...")},
    {QStringLiteral("TF_ImprimeDocumento"), QStringLiteral("Impressão de Documentos")},
    {QStringLiteral("TF_Instrucao_Titulo"), QStringLiteral("Instruções")},
    {QStringLiteral("TF_IntegracaoMonitoramentoViagens"), QStringLiteral("Integração Monioramento de Viagem - Trafegus")},
    {QStringLiteral("TF_IntegracaoMonitoramentoViagens (Roteirização Ravex)"),
     QStringLiteral("Integração Monioramento de Viagem - Ravex")},
    {QStringLiteral("TF_LayoutNotaFiscal"), QStringLiteral("Layout Nota Fiscal")},
    {QStringLiteral("TF_LiberacaoPreco"), QStringLiteral("Liberação de Preço")},
    {QStringLiteral("TF_LiberacaoPrecoDetalhe"), QStringLiteral("Detalhes da Liberação de Preço")},
    {QStringLiteral("TF_Login_Confirmacao"), QStringLiteral("Login")},
    {QStringLiteral("TF_MensagemNossoNumero"), QStringLiteral("Limite da Faixa de Nosso Número atingido ...")},
    {QStringLiteral("TF_MotivoDevolucao"), QStringLiteral("Motivo Devolução")},
    {QStringLiteral("TF_MotivoSintegra"), QStringLiteral("Motivo para Liberação do Pedido")},
    {QStringLiteral("TF_MultiCTe"), QStringLiteral("Multi CTe")},
    {QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"), QStringLiteral("Importação de XML")},
    {QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), QStringLiteral("Importação de XML CTe 2.00 e NFe 3.10")},
    {QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"), QStringLiteral("Importação de XML CTe 3.00 e NFe 4.00")},
    {QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"), QStringLiteral("Detalhes Item Entrada")},
    {QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"), QStringLiteral("Regras de Impostos de Entrada")},
    {QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), QStringLiteral("Detalhes Nota Entrada")},
    {QStringLiteral("TF_Nota_Entrada_Impressao"), QStringLiteral("Impressão")},
    {QStringLiteral("TF_Nota_Entrada_Novo"), QStringLiteral("Notas Entrada")},
    {QStringLiteral("TF_Nota_Faturada"), QStringLiteral("Notas Faturadas")},
    {QStringLiteral("TF_Nota_Faturada_CTRC"), QStringLiteral("Opções")},
    {QStringLiteral("TF_Nota_Faturada_Volumes"), QStringLiteral("Alterar Volumes Nota Fiscal Saída")},
    {QStringLiteral("TF_Nota_Fiscal_Cancela"), QStringLiteral("Cancelamento de Nota Fiscal de Saída")},
    {QStringLiteral("TF_ParametrosVendaDetalhe"), QStringLiteral("Detalhes Parâmetros Módulo de Vendas")},
    {QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"), QStringLiteral("Justificativa Diferença de Peso")},
    {QStringLiteral("TF_PesquisaGlobal"), QStringLiteral("Pesquisa")},
    {QStringLiteral("TF_PesquisaGlobal2"), QStringLiteral("Pesquisa")},
    {QStringLiteral("TF_PesquisaGlobal5"), QStringLiteral("Pesquisa")},
    {QStringLiteral("TF_PesquisaGlobal5Report"), QStringLiteral("Pesquisa")},
    {QStringLiteral("TF_PesquisaGlobalXE"), QStringLiteral("Pesquisa")},
    {QStringLiteral("TF_Pesquisa_Entidade2"), QStringLiteral("Pesquisa Entidade")},
    {QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"), QStringLiteral("Inconsistências Contábeis")},
    {QStringLiteral("TF_PropriedadeRuralDetalhe"), QStringLiteral("Detalhes das Propriedades Rurais")},
    {QStringLiteral("TF_Recebimento_Titulo"), QStringLiteral("Liquidação de Títulos")},
    {QStringLiteral("TF_Receituarios"), QStringLiteral("Receituarios")},
    {QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"), QStringLiteral("Parâmetros de Impressão do Certificado / Guia")},
    {QStringLiteral("TF_Rel_Nota_Entrada_Unica"), QStringLiteral("Nota de Entrada")},
    {QStringLiteral("TF_RelatorioExportar"), QStringLiteral("Exportar")},
    {QStringLiteral("TF_Relatorio_Recibo_Nota"), QStringLiteral("Recibo da Nota")},
    {QStringLiteral("TF_SEFAZ"), QStringLiteral("Consulta Cadastro")},
    {QStringLiteral("TF_Solicita_Alteracao_Limite_Credito"), QStringLiteral("Solicitação de Limite de Crédito")},
    {QStringLiteral("TF_Tipo_Tabela"), QStringLiteral("Tipos Tabela")},
    {QStringLiteral("TF_Titulo_Pagar"), QStringLiteral("Título a Pagar")},
    {QStringLiteral("TF_Titulo_Pagar_DataPagamento"), QStringLiteral("Informe a data")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe"), QStringLiteral("Título Pagar Detalhe")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos"), QStringLiteral("Título Pagar Detalhe Anexos")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"), QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"), QStringLiteral("Distribuição Financeira")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), QStringLiteral("Modalidade de Pagamento")},
    {QStringLiteral("TF_Titulo_Pagar_Detalhe_Ocorrencia"), QStringLiteral("Detalhes Ocorrências")},
    {QStringLiteral("TF_Titulo_Pagar_Ocorrencia"), QStringLiteral("Observação")},
    {QStringLiteral("TF_Titulo_Pagar_Vencimentos_Notas_Entrada"), QStringLiteral("Vencimentos da Nota de Entrada")},
    {QStringLiteral("TF_Titulo_Receber_Novo"), QStringLiteral("Títulos a Receber")},
    {QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), QStringLiteral("Detalhes do Título a Receber")},
    {QStringLiteral("TF_Unidade_Medida"), QStringLiteral("Unidade de Medida")},
    {QStringLiteral("TF_VerificaPeso"), QStringLiteral("Verificação de Pesos")},
    {QStringLiteral("TF_Verifica_Senha"), QStringLiteral("Login")},
    {QStringLiteral("TF_eDoc"), QStringLiteral("Gerenciador e-Doc")},
    {QStringLiteral("TF_eDoc_CTe"), QStringLiteral("Gerenciador e-Doc")},
    {QStringLiteral("TF_eDoc_NFSe"), QStringLiteral("Gerenciador e-Doc")},
    {QStringLiteral("TF_eDoc_Viagem"), QStringLiteral("Gerenciador e-Doc")},
};

// The title of the menu: the window's; a screen the table does not know yet by its class name
// ("TF_Nota_Entrada_Novo" -> "Nota Entrada Novo").
QString titleOf(const QString& name) {
  if (const auto it = kTitles.constFind(name); it != kTitles.cend())
    return *it;
  QString t = name.startsWith(QLatin1String("TF_")) ? name.mid(3) : name;
  return t.replace(u'_', u' ');
}

int menuOfScreens() {
  std::vector<Library> libraries = loadLibraries(QString());
  {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    std::vector<std::pair<int, QString>> rows;
    for (const ScreenEntry& e : registry.entries())
      rows.emplace_back(subsystemOf(registry.sourceFile(e.name)), e.name);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Two screens of one subsystem with one title ("Gerenciador e-Doc", "Login") are told apart by
    // their class names.
    QHash<QPair<int, QString>, int> vezes;
    for (const auto& [group, name] : rows)
      ++vezes[{group, titleOf(name)}];
    for (const auto& [group, name] : rows) {
      const QString title = titleOf(name);
      out << kSubsystems[group].second << '\t' << name << '\t'
          << (vezes.value({group, title}) > 1 ? title + QStringLiteral(" (") + name + u')' : title) << "\n";
    }
    out.flush();
  }
  unloadLibraries(libraries);
  return 0;
}

// Off screen: the first modal form is the screen; its picture is saved and it is closed at once.
// Messages go to the error output; an error message means the screen did not open as it should.
class ScreenshotService : public zorda::ui::QtMessageService {
 public:
  ScreenshotService(QString file, bool inspect) : file_(std::move(file)), inspect_(inspect) {}

  int message(const zorda::ui::MessageRequest& r) override {
    using zorda::ui::TMsgDlgBtn;
    err << "zorda-screen: message: " << r.text << "\n";
    if (r.type == zorda::ui::TMsgDlgType::mtError || (r.boxFlags & 0xF0) == zorda::ui::MB_ICONERROR)
      failed_ = true;
    if (r.kind == zorda::ui::MessageRequest::Kind::MessageBox) {
      switch (r.boxFlags & 0xF) {
        case zorda::ui::MB_OK: return zorda::ui::IDOK;
        case zorda::ui::MB_YESNO:
        case zorda::ui::MB_YESNOCANCEL: return zorda::ui::IDNO;
        default: return zorda::ui::IDCANCEL;
      }
    }
    if (r.buttons.testFlag(TMsgDlgBtn::mbNo))
      return zorda::ui::mrNo;
    if (r.buttons.testFlag(TMsgDlgBtn::mbCancel))
      return zorda::ui::mrCancel;
    return zorda::ui::mrOk;
  }
  bool inputQuery(const QString&, const QString&, QString&, bool) override { return false; }
  bool fileDialog(const zorda::ui::FileDialogRequest&, QStringList&) override { return false; }
  int showModal(zorda::ui::TForm& form) override {
    if (saved_) {
      err << "zorda-screen: " << form.className() << " opened over the screen, closed unseen\n";
      return zorda::ui::mrCancel;
    }
    form.beginScriptedModal();
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
    // The title the window shows, which the host's menu names it by.
    err << "zorda-screen: caption: " << form.Caption() << "\n";
    saved_ = form.grab().save(file_, "PNG");
    if (saved_ && inspect_)
      zorda::launcher::describeScreen(form, err);
    if (!saved_) {
      err << "zorda-screen: cannot write " << file_ << "\n";
      failed_ = true;
      saved_ = true;  // nothing more to save either way
    }
    form.Close();
    return form.endScriptedModal();
  }

  // An error the library would have shown: reported, and the run fails.
  void error(const std::exception& e) {
    err << "zorda-screen: error: " << zorda::ui::exceptionText(e) << "\n";
    failed_ = true;
  }
  // Whether the picture was saved and no error was shown.
  bool succeeded() const { return saved_ && !failed_; }
  bool shownAnything() const { return saved_; }

 private:
  QString file_;
  bool inspect_ = false;
  bool saved_ = false;
  bool failed_ = false;
};

int openScreen(const Options& o, int& argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zorda"));
  zorda::ui::installQtTranslations(o.language.toInt());
  QString database = o.database.isEmpty() ? zorda::database::defaultDemoDatabasePath() : o.database;
  if (!QFileInfo::exists(database)) {
    err << "zorda-screen: no database " << database
        << " (scripts/run-demo.sh creates the demo database; zorda-host and zsql --demo do too)\n";
    return 1;
  }
  // A picture changes nothing: the screen opens on a copy of the file (what its closing writes, an
  // order that closes itself on leaving among it, goes with the copy).
  QTemporaryDir copia;
  if (!o.screenshot.isEmpty()) {
    // The file with the ones beside it that carry its name (stamp, sequences, journals).
    const QFileInfo origem(database);
    const QString alvo = copia.filePath(origem.fileName());
    bool ok = copia.isValid();
    const QDir pasta = origem.absoluteDir();
    for (const QString& nome : pasta.entryList({origem.fileName() + u'*'}, QDir::Files))
      if (ok && (nome == origem.fileName() || nome.startsWith(origem.fileName() + u'.') ||
                 nome.startsWith(origem.fileName() + u'-')))
        ok = QFile::copy(pasta.filePath(nome), copia.filePath(nome));
    ok = ok && QFileInfo::exists(alvo);
    if (!ok) {
      err << "zorda-screen: cannot copy " << database << " for the picture\n";
      return 1;
    }
    database = alvo;
  }

  // The file is checked, the connection set up and, once the screen's library is loaded, handed over
  // as zorda-host does.
  zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
  try {
    if (!zorda::host::prepareDemoDatabase(database, false, err))
      return 1;
    host.setDriverName(QStringLiteral("ENGINE"));
    host.setParams({QStringLiteral("SERVER NAME=") + database, QStringLiteral("USER NAME="), QStringLiteral("PASSWORD=")});
    host.open();
    zorda::host::setUpConnection(host, true, o.company.toInt());
  } catch (const std::exception& e) {
    err << "zorda-screen: " << zorda::ui::exceptionText(e) << "\n";
    return 1;
  }

  std::vector<Library> libraries = loadLibraries(o.name);
  const ScreenEntry* entry = ScreenRegistry::instance().find(o.name);
  QStringList keys = o.keys;
  if (entry && o.choose && o.keys.isEmpty() && !entry->keyNames.isEmpty() && !zorda::launcher::isList(o.name)) {
    // As the user reaches it: an editor through its list, else on the row the user picks (a list
    // opens as a list).
    if (const ScreenEntry* lista = ScreenRegistry::instance().find(zorda::launcher::listOf(o.name))) {
      entry = lista;
    } else {
      std::optional<QStringList> escolhidas;
      try {
        escolhidas = zorda::launcher::chooseRow(host, titleOf(o.name), entry->keyNames, entry->demoKeys, o.company);
      } catch (const std::exception& e) {
        err << "zorda-screen: " << zorda::ui::exceptionText(e) << "\n";
        unloadLibraries(libraries, &host);
        return 1;
      }
      if (!escolhidas) {
        unloadLibraries(libraries, &host);
        return 0;  // the user gave up choosing
      }
      keys = *escolhidas;
    }
  }
  if (!entry || libraries.empty()) {
    err << "zorda-screen: no screen " << o.name << " (zorda-screen --list names them)\n";
    unloadLibraries(libraries, &host);
    return 2;
  }
  if (keys.size() > entry->keyNames.size()) {
    err << "zorda-screen: " << o.name << " takes at most " << entry->keyNames.size() << " keys ("
        << entry->keyNames.join(QStringLiteral(", ")) << ")\n";
    unloadLibraries(libraries, &host);
    return 2;
  }
  for (qsizetype i = keys.size(); i < entry->keyNames.size(); ++i)
    keys << entry->demoKeys.value(i);

  // The library that registered the screen gets the connection and runs it in its own scope.
  Library& owner = libraries.back();
  try {
    if (owner.entries.dbSyncXE && !owner.entries.dbSync) {
      // A library with a connection of its own takes it as text, as zorda-host hands it over.
      zorda::host::handOverText(owner.entries, {{QStringLiteral("SERVER NAME"), database},
                                                {QStringLiteral("USER NAME"), QString()},
                                                {QStringLiteral("PASSWORD"), QString()},
                                                {QStringLiteral("DEFAULT COMPANY"), o.company}});
    } else if (!zorda::host::handOver(host, owner.entries,
                               {{QStringLiteral("USER NAME"), QString()},
                                {QStringLiteral("PASSWORD"), QString()},
                                {QStringLiteral("SERVER NAME"), database},
                                {QStringLiteral("DEFAULT COMPANY"), o.company},
                                {QStringLiteral("LANGUAGE"), o.language}})) {
      err << "zorda-screen: " << owner.name << " did not take the connection's parameters\n";
      unloadLibraries(libraries, &host);
      return 1;
    }
  } catch (const std::exception& e) {
    err << "zorda-screen: " << zorda::ui::exceptionText(e) << "\n";
    unloadLibraries(libraries, &host);
    return 1;
  }
  zorda::ui::TApplication* library = zorda::ui::TApplication::named(owner.name);
  std::unique_ptr<ScreenshotService> shots;
  if (!o.screenshot.isEmpty())
    shots = std::make_unique<ScreenshotService>(o.screenshot, o.inspect);
  zorda::ui::MessageService* previous = shots ? zorda::ui::MessageService::install(shots.get()) : nullptr;
  int rc = 0;
  if (!library) {
    err << "zorda-screen: " << owner.name << " did not start\n";
    rc = 1;
  } else {
    // Off screen the library's exception handler would show its error window as if it were the
    // screen: errors are reported instead.
    if (shots)
      library->OnException = [&shots](zorda::ui::TComponent*, const std::exception& e) { shots->error(e); };
    zorda::ui::TApplication::Scope scope(library);
    try {
      entry->open(keys);
    } catch (const std::exception& e) {
      if (!shots)
        library->HandleException(library, std::current_exception());
      else if (!zorda::ui::isSilentAbort(std::current_exception()))
        shots->error(e);
      rc = 1;
    } catch (...) {
      library->HandleException(library, std::current_exception());
      rc = 1;
    }
  }
  if (shots) {
    zorda::ui::MessageService::install(previous);
    if (!shots->shownAnything())
      err << "zorda-screen: " << o.name << " showed no screen\n";
    if (!shots->succeeded())
      rc = 1;
  }
  unloadLibraries(libraries, &host);
  return rc;
}

}  // namespace

int main(int argc, char** argv) {
  // The arguments are read before anything touches the window system.
  const std::optional<Options> options = parseArguments(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options->list || options->menu) {
    QCoreApplication app(argc, argv);
    return options->list ? listScreens() : menuOfScreens();
  }
  return openScreen(*options, argc, argv);
}
