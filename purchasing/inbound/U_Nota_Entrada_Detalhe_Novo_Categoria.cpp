// The header's entry category, document model and access-key panel: the category lookup and exit
// (what the category switches on the screen, on the record and in the editor's state), own
// numbering of invoices the company issues itself, the model exit with its series format, the
// "Energia" tab of utility bills, the category's transport defaults and the key panel's refresh.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include <QDate>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// Background styles for a locked field and an open one. travaTransporte compares a control's
// current style sheet with these exact strings, so a field styled with any other text counts as
// changed and is set again.
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kBranco = QStringLiteral("background-color: white");

// The match is exact, so a code with spaces around it is not a transport model. The category exit,
// the model exit and the transport defaults all decide through this list; a model added here
// changes all three.
bool modeloTransporte(const QString& m) {
  return m == QLatin1String("57") || m == QLatin1String("63") || m == QLatin1String("67");
}

// Used just by AjustaAbaEnergia, which shows the tab and fills or zeroes its two codes by this
// answer.
bool modeloEnergia(const QString& m) {
  return m == QLatin1String("06") || m == QLatin1String("28") || m == QLatin1String("29") || m == QLatin1String("66");
}

// Accepts null because many callers pass the result of findChild, which is null when the form has
// no widget of that name; such a label is then skipped.
void mostra(QWidget* w, bool visivel) {
  if (w)
    w->setVisible(visivel);
}

// An empty string counts as empty like a null, but zero does not. define therefore writes 0 into a
// null field, yet leaves a null field alone when given an empty string.
bool vazio(const QVariant& v) {
  return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// A record field written only when its value changes: laying out an invoice that is only looked at
// leaves it unmodified.
void define(Field& f, const QVariant& v) {
  // The comparison takes one of three paths: emptiness first, then numbers, then text. For
  // example, a stored integer 5 and a new 5.0 are equal and nothing is written, while a null field
  // given 0.0 is written.
  const QVariant atual = f.value();
  if (vazio(atual) || vazio(v)) {
    if (vazio(atual) && vazio(v))
      return;
  } else if (atual.typeId() != QMetaType::QString && v.typeId() != QMetaType::QString) {
    // Both sides go through double because flags and codes arrive here as doubles while the field
    // may hold another numeric type; comparing the variants directly could see a type difference
    // as a change.
    if (atual.toDouble() == v.toDouble())
      return;
  } else if (atual.toString() == v.toString()) {
    return;
  }
  // An empty value is stored by clearing the field, so passing an empty string leaves a null and
  // not a zero-length text.
  if (vazio(v))
    f.clear();
  else
    f.setValue(v);
}

}  // namespace

// Const although it hands out a writable field: the data belongs to MainTable, not to this object,
// so const methods can use it as well.
Field& TF_Nota_Entrada_Detalhe_Novo::campoNota(const char* nome) const {
  return MainTable->fieldByName(QLatin1String(nome));
}

// The guard before writes to the record. The exits below return on false, so tabbing through an
// invoice that is only being browsed neither changes it nor puts it into edit.
bool TF_Nota_Entrada_Detalhe_Novo::editando() const {
  return MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert;
}

void TF_Nota_Entrada_Detalhe_Novo::SetsolicitarBoletimOcorrencia(double Value) { FsolicitarBoletimOcorrencia = Value; }

// Asks about the category now written in the record, so a newly chosen one must already be in
// SEQUENCIAL_CATEGORIA_ENTRADA. Only the value 1 counts as yes.
bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra() {
  auto q = abre(sql::kValidarEmissaoCompra, {{"CATEGORIA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
  return q->field(0).asFloat() == 1;
}

// Compares the entry date with a start date kept in the database. The start day itself counts:
// with a start of 10 March, an entry on 10 March gives true and one on 9 March false. Without a
// start date, or with an invalid entry date, the answer is false.
bool TF_Nota_Entrada_Detalhe_Novo::NovaDevolucaoFinanceira() {
  auto q = abre(sql::kInicioNovaDevFinanceira, {});
  if (q->isEmpty() || q->field(0).isNull())
    return false;
  // The date is taken from the control on the screen and not from the record.
  const QDate entrada = DBDataEntrada->date();
  return entrada.isValid() && entrada >= q->field(0).asDateTime().date();
}

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick(TComponent*) {
  // The requester follows the category: cleared even when the lookup is cancelled.
  if (editando()) {
    define(campoNota("CODIGO_FUNCIONARIO"), QVariant());
    define(campoNota("NOME"), QVariant());
  }
  // A disabled or hidden category field stops the lookup here, after the requester has already
  // been cleared above.
  if (!DBEdtCategoria->isEnabled() || !DBEdtCategoria->isVisibleTo(this))
    return;
  DBEdtCategoria->setFocus();
  // The lookup form is reached through a global pointer, so its query, result column and search
  // mode are all set before Open and do not depend on an earlier use.
  TF_PesquisaGlobal* p = F_PesquisaGlobal;
  if (!p)
    return;
  p->Query.close();
  p->Query.sql().setText(QString::fromUtf8(sql::kCategoriasPermitidas));
  p->ResultField = 2;
  p->WordSearch = false;
  const QVariant escolhida = p->Open();
  // A null or invalid result leaves the category as it was and does not run the category exit.
  if (escolhida.isNull() || !escolhida.isValid())
    return;
  // edit() is called only when the record is neither being edited nor inserted, so a new invoice
  // stays in Insert, the state many steps of the exit test for.
  if (!editando())
    MainTable->edit();
  define(campoNota("SEQUENCIAL_CATEGORIA_ENTRADA"), escolhida);
  // Writing the field does not fire the control's exit, so it is run by hand. The sender is the
  // button and not DBEdtCategoria, which makes the exit skip its last focus move.
  DBEdit28Exit(btnPesquisaCategoria);
}

void TF_Nota_Entrada_Detalhe_Novo::aplicaEspecieSerieModelo(const Field* especie, const Field* serie, const Field* formatada,
                                                           bool especieSoInserindo) {
  // Null pointers mean "not supplied", and a null column is skipped too, so a category without
  // defaults leaves the record's species and series untouched.
  const bool inserindo = MainTable->state() == DataSetState::Insert;
  if (serie && !serie->isNull())
    define(campoNota("SERIE"), QVariant(serie->asString()));
  // With especieSoInserindo set, the species is a default for new invoices only; the series has no
  // such limit and is also applied while editing.
  if (especie && !especie->isNull() && (!especieSoInserindo || inserindo))
    define(campoNota("ESPECIE"), QVariant(especie->asString()));
  // The formatted series replaces the plain one written above, but only where the category has a
  // plain one. With plain "1" and formatted "001" the record ends with "001"; with a null plain
  // series it keeps what it had.
  if (formatada && !formatada->isNull() && serie && !serie->isNull())
    define(campoNota("SERIE"), QVariant(formatada->asString()));
}

// Central routine of the screen, run when the category field is left and after the lookup. It
// reads the category's flags once, then works through the numbered steps, in which later ones
// overwrite species, series and visibility set by earlier ones. Moving a step can therefore change
// the result even where no call depends on it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(TComponent* Sender) {
  DataSet& nota = *MainTable;
  const bool inserindo = nota.state() == DataSetState::Insert;
  const QVariant categoria = campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value();
  const QVariant empresa = campoNota("CODIGO_EMPRESA").value();
  // 1.
  Q_Parametros.close();
  // The parameters follow the invoice's company. VERSAO_XML from this row is used further down,
  // and in AplicaPadroesTransporte, to load the freight modalities.
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  Q_Parametros.open();
  auto cat = abre(sql::kCategoriaExit, {{"CATEGORIA", categoria}});
  const bool existe = !cat->isEmpty();
  // A category that is not found gives 0 for each flag instead of reading a column from an empty
  // result.
  const auto flag = [&cat, existe](const char* n) -> double {
    return existe ? cat->fieldByName(QLatin1String(n)).asFloat() : 0;
  };
  // The flag is inverted: a category that does not print its own note sets it to true, and so does
  // a missing category, since flag() then returns 0. This and the next two are refreshed even when
  // the invoice is only browsed, because the state check comes after them.
  v_atualiza_boletim = flag("IMPRIME_NOTA_DEVOLUCAO") == 0;
  NFE_transferenciaICMS = flag("NOTA_TRANSFERENCIA_ICMS");
  NFeEstorno = flag("NFE_ESTORNO");
  if (!editando())
    return;
  // 2.
  PageControl1->setPageVisible(TS_DocumentosRelacionados, false);
  // 3.
  if (inserindo || categoria.toDouble() != v_sequencial_categoria_entrada_old) {
    // Looked up again only for a new invoice or a category other than the last one applied, so
    // editing an old invoice keeps its stored category name. The name is cut to 40 characters.
    auto perm = abre(sql::kCategoriaPermitida, {{"CATEGORIA", categoria}});
    if (!perm->isEmpty()) {
      define(campoNota("NOME_CATEGORIA"), QVariant(perm->fieldByName(QStringLiteral("DESCRICAO")).asString().left(40)));
      define(campoNota("CATEGORIA_NOTA_COMPLEMENTO"), QVariant(double(perm->fieldByName(QStringLiteral("NOTA_COMPLEMENTO")).asFloat())));
    } else {
      // A category outside the permitted list loses its name here, but the steps below go on as
      // long as the category itself was found.
      define(campoNota("NOME_CATEGORIA"), QVariant(QString()));
      define(campoNota("CATEGORIA_NOTA_COMPLEMENTO"), QVariant());
    }
  }
  // 4.
  vInformarQtdeAuxMovEstoque =
      lista() && lista()->vCalculoFaturamento == QLatin1String("METODO_M") ? int(flag("INFORMAR_QTDE_AUX_MOV_ESTOQUE")) : 0;
  const bool devolucao = flag("DEVOLUCAO") == 1;
  const bool imprimeNota = flag("IMPRIME_NOTA_DEVOLUCAO") == 1;
  const bool freteCategoria = flag("FRETE") == 1;
  // Returns a pointer to a field of cat, so it can be used only while that result set is alive,
  // which here means until the method ends.
  const auto colunaCat = [&cat](const char* n) -> const Field* { return &cat->fieldByName(QLatin1String(n)); };
  if (existe) {
    // 5.
    vNFE_Produtor_Rural = flag("NFE_PRODUTOR_RURAL") == 1 ? 1 : 0;
    // These settings are reduced to 0 or 1, with any value other than 1 becoming 0; vNF_Frete
    // below keeps the integer as it comes.
    utiliza_registroc100 = flag("EFD_REGISTROC100") == 1 ? 1 : 0;
    vObrigatorioTituloPagar = flag("OBRIGATORIO_TITULO_PAGAR") == 1 ? 1 : 0;
    vRealizaApontamentoRetornoNotaRemessa = flag("REALIZAR_APONTAMENTO_RET_REM") == 1 ? 1 : 0;
    utilizaQuantidadeCaixa = flag("UTILIZA_QUANTIDADE_CAIXA") == 1 ? 1 : 0;
    valida_comissao = flag("VALIDA_COMISSAO") == 1;
    valida_comissao_compra = flag("VALIDA_COMISSAO_COMPRA") == 1;
    valida_fechamento_frete_compra = flag("VALIDA_FECHAMENTO_FRETE_COMPRA") == 1;
    vNF_Frete = int(flag("FRETE"));
    SetsolicitarBoletimOcorrencia(flag("SOLICITAR_BOLETIM_OCORRENCIA"));
    // 6.
    if (inserindo) {
      // Copied from the category only into a new invoice. An existing one keeps the values it was
      // saved with, even if the category has been set up differently since.
      define(campoNota("EH_FRETE"), QVariant(double(flag("FRETE"))));
      define(campoNota("CREDITO_CIAP"), QVariant(double(flag("CREDITO_CIAP"))));
      define(campoNota("EXIGE_OS_MNT_APLICACAO_DIRETA"), QVariant(double(flag("EXIGE_OS_MNT_APLICACAO_DIRETA"))));
    }
    // Written for edited invoices too, and before ExibeChaveAcesso is called, which reads
    // IMPRIME_NOTA to decide whether the key can be typed.
    define(campoNota("IMPRIME_NOTA"), QVariant(double(flag("IMPRIME_NOTA_DEVOLUCAO"))));
    if (inserindo) {
      define(campoNota("CODIGO_MODELO_DOCUMENTO"), cat->fieldByName(QStringLiteral("CODIGO_MODELO")).value());
      define(campoNota("DESCRICAO_MODELO_DOCUMENTO"), cat->fieldByName(QStringLiteral("DESCRICAO_MODELO")).value());
      define(campoNota("ID_MODELO_DOCUMENTO_EFD"), cat->fieldByName(QStringLiteral("ID_MODELO")).value());
      define(campoNota("SERIE"), cat->fieldByName(QStringLiteral("SERIE_MODELO")).value());
      // Remembers the model that came with the category, so leaving the model field without
      // changing it is not taken as a change of model in DBEdtModeloDocumentoExit.
      v_codigo_modelo_documento_old = cat->fieldByName(QStringLiteral("CODIGO_MODELO")).asString();
    }
    // Has to follow the writes of the model's id and IMPRIME_NOTA, since the key field is opened
    // or locked from those two record fields.
    ExibeChaveAcesso();
    v_credito_icms_ativo_permanente = int(flag("CREDITO_ICMS_ATIVO_PERMANENTE"));
    if (vNFE_Produtor_Rural == 1) {
      // The rural producer's species and series replace the model's series written just above. The
      // same pair is written again in steps 13 and 15, because the category's standard species and
      // series are applied there and would otherwise win.
      reabreParametrosNumeracao();
      define(campoNota("ESPECIE"), Q_ParametrosNumeracao->fieldByName(QStringLiteral("ESPECIE_NFE_ENT_PRODUTOR_RURAL")).value());
      define(campoNota("SERIE"), Q_ParametrosNumeracao->fieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).value());
    }
    // 7.
    const bool ativoPermanente = v_credito_icms_ativo_permanente == 1;
    // For a fixed-asset credit the five totals are set to 0 and locked; for other categories they
    // are opened and keep their amounts.
    for (TDBEdit* e : {DBEdtTotalProdutos, DBEdtDescontos, DBEdtDespesas, DBEdtValorServico, DBEdtValorTotal}) {
      if (ativoPermanente)
        define(*e->Field(), 0.0);
      e->setEnabled(!ativoPermanente);
      e->setStyleSheet(ativoPermanente ? kMenu : kBranco);
    }
    // The instalments: none of its own for a fixed-asset credit, the payables still browsable.
    const bool parcelas = !ativoPermanente && v_credito_icms_ativo_permanente == 0;
    // Instalments need the value to be exactly 0, while the totals above are locked only by 1. A
    // value of 2 would leave the totals open and still block the instalments.
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->setEnabled(parcelas);
    for (TMenuItem* m : {AdicionaTitulo1, ModificaTitulo1, ExcluiTitulo1})
      m->Enabled = parcelas;
    grdTitulosPagar->setEnabled(true);
    // 8.
    mostra(findChild<QWidget*>(QStringLiteral("grpInformacoesFisco")), flag("NOTA_TRANSFERENCIA_ICMS") == 1);
    mostra(DBEdtRecepcao, flag("SOLICITA_NUMERO_RECEPCAO") == 1);
    mostra(findChild<QWidget*>(QStringLiteral("lblRecepcao")), flag("SOLICITA_NUMERO_RECEPCAO") == 1);
    mostra(btnRecepcao, flag("SOLICITA_NUMERO_RECEPCAO") == 1);
    Estoque = int(flag("ESTOQUE"));
    PageControl1->setPageVisible(TS_RateioFrete, false);
    // The destination state belongs to freight categories. For others it is hidden and also
    // cleared below, so no state from a former category is saved unseen.
    mostra(DBEdtUFDestino, freteCategoria);
    mostra(findChild<QWidget*>(QStringLiteral("lblUFDestino")), freteCategoria);
    if (freteCategoria) {
      Q_UF.close();
      Q_UF.open();
    } else {
      define(campoNota("UF_DESTINO"), QVariant());
    }
    // 9.
    const bool livro = flag("LIVRO_FISCAL") == 1, contaDebito = flag("CONTA_DEBITO") == 1;
    PageControl1->setPageVisible(TS_Impostos, livro || contaDebito);
    grpTributacao->setVisible(livro || flag("INCLUIR_ESC_PIS_COFINS") == 1);
    grpOutrosImpostos->setVisible(contaDebito);
    PageControl1->setPageVisible(TS_HistoricoBem, flag("INFORMAR_EQUIPAMENTO_ITEM") == 1);
    PageControl1->setPageVisible(TS_Invoices, flag("UTILIZA_INVOICE") == 1);
    // 10.
    if (flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
      // The first flag that is set wins. A category with both SOLICITAR_BOLETIM_OCORRENCIA and
      // EXIGE_ORDEM_ABASTECIMENTO shows the occurrence group alone and ends with
      // solicita_boletim_ocorrencia 1 and exige_ordem_abastecimento 0.
      grpBoletimOcorrencia->setVisible(true);
      grpOrdemCompra->setVisible(false);
      grpOrdemAbastecimento->setVisible(false);
      solicita_boletim_ocorrencia = 1;
      exige_ordem_abastecimento = 0;
      // The financial rule is offered only from the start date on, judged by the entry date on the
      // screen at this moment.
      rgRegraFinanceira->setVisible(NovaDevolucaoFinanceira());
    } else if (flag("EXIGE_ORDEM_ABASTECIMENTO") == 1) {
      grpBoletimOcorrencia->setVisible(false);
      rgRegraFinanceira->setVisible(false);
      grpOrdemCompra->setVisible(false);
      grpOrdemAbastecimento->setVisible(true);
      solicita_boletim_ocorrencia = 0;
      exige_ordem_abastecimento = 1;
    } else if (flag("CONTRATO_DESPESA") == 1) {
      grpContratoDespesas->setVisible(true);
      for (QWidget* w : std::initializer_list<QWidget*>{grpOrdemCompra, grpBoletimOcorrencia, rgRegraFinanceira, grpOrdemAbastecimento,
                                                        grpCartaFrete, grpOrdemCompraAnimais})
        w->setVisible(false);
      solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
      contrato_despesa = 1;
    } else {
      // The ordinary case: with none of the three flags set, the invoice is tied to a purchase
      // order.
      grpContratoDespesas->setVisible(false);
      grpOrdemCompra->setVisible(true);
      for (QWidget* w : std::initializer_list<QWidget*>{grpBoletimOcorrencia, rgRegraFinanceira, grpOrdemAbastecimento})
        w->setVisible(false);
      solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
      contrato_despesa = 0;
    }
    // Tested after the chain and not as part of it, so it overrides the group chosen there: the
    // ordinary purchase order shown by the last branch is hidden again in favour of the animal
    // order.
    if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
      for (QWidget* w : std::initializer_list<QWidget*>{grpBoletimOcorrencia, rgRegraFinanceira, grpOrdemCompra})
        w->setVisible(false);
      solicita_boletim_ocorrencia = 0;
      grpOrdemCompraAnimais->setVisible(true);
    } else {
      grpOrdemCompraAnimais->setVisible(false);
    }
    // 11.
    pgInferior->setPageVisible(TS_Contabil, RetornaConfig(QStringLiteral("UTILIZA_OBJETO_CUSTO_ENTRADA")).toInt() == 1);
    // One reason is enough to show the transport tab. The model is read from the record, which for
    // a new invoice already holds the category's model from step 6.
    const bool transporte = flag("REGISTRO_88_GRF") == 1 || flag("IMPORTACAO") == 1 || flag("NFE_ESTORNO") == 1 ||
                            modeloTransporte(campoNota("CODIGO_MODELO_DOCUMENTO").asString());
    pgInferior->setPageVisible(TS_Transporte, transporte);
    if (transporte) {
      // The list depends on the XML version in the company's parameters, so it is closed, given
      // the version and opened again; Q_Parametros must already be open, as step 1 leaves it.
      Q_ModalidadeFrete.close();
      Q_ModalidadeFrete.paramByName(QStringLiteral("VERSAO_XML_NFE")).setValue(Q_Parametros.fieldByName(QStringLiteral("VERSAO_XML")).value());
      Q_ModalidadeFrete.open();
    }
    mascaraPlaca(transporte);
    // Volumes are asked for only on imports and reversals; a tab shown merely because of a
    // transport model leaves the panel hidden.
    mostra(pnlVolumes, transporte && (flag("IMPORTACAO") == 1 || flag("NFE_ESTORNO") == 1));
    // A freight category whose tab is hidden hides the transport controls; a shown tab shows them.
    if (transporte || freteCategoria)
      for (QWidget* w : std::initializer_list<QWidget*>{DBEdtTransportadora, btnTransportadora, DBTextTransportadora,
                                                        DBLookupModalidadeFrete, DBEdtModalidadeTransporte,
                                                        btnModalidadeTransporte, DBTextModalidadeTransporte})
        mostra(w, transporte);
    if (transporte || freteCategoria)
      exibePlacaVeiculo(transporte);
    // 12.
    HabilitaFornecedorOuCliente(devolucao ? 1 : 0);
    // A return is made out to a customer, other entries to a supplier. The code of the other side
    // is cleared so that one partner at most remains; AtualizaTransportadoraCTe relies on this
    // when it picks the customer first.
    if (devolucao)
      define(campoNota("CODIGO_FORNECEDOR"), QVariant());
    else
      define(campoNota("CODIGO_CLIENTE"), QVariant());
    // 13.
    const bool fechada = campoNota("SITUACAO").asString() == QLatin1String("F");
    // Own numbering for a new return the company prints itself. Where the parameters do not
    // control the numbering, the category's standard species and series are used and the number is
    // left alone.
    if (devolucao && inserindo && imprimeNota) {
      reabreParametrosNumeracao();
      zorda::data::Query& par = *Q_ParametrosNumeracao;
      if (par.fieldByName(QStringLiteral("CONTROLA_NUMERACAO_NOTA")).asFloat() == 1) {
        // Species and series have to be in the record before the number is asked for, because the
        // query takes both from there.
        define(campoNota("SERIE"), par.fieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).value());
        define(campoNota("ESPECIE"), par.fieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).value());
        // Only an empty number is filled, so leaving the category field a second time does not
        // replace one already present.
        if (campoNota("NOTA_ENTRADA").isNull() || campoNota("NOTA_ENTRADA").asString().isEmpty()) {
          auto n = abre(sql::kProximoNumeroProprio, {{"CODIGO_EMPRESA", empresa},
                                                     {"ESPECIE", campoNota("ESPECIE").value()},
                                                     {"SERIE", campoNota("SERIE").value()}});
          define(campoNota("NOTA_ENTRADA"), QVariant(double(n->field(0).asFloat())));
        }
      } else if (!fechada) {
        // A null FORMATO_SERIE means the model has no series format; the null pointer then keeps
        // the plain standard series.
        aplicaEspecieSerieModelo(colunaCat("ESPECIE_PADRAO"), colunaCat("SERIE_PADRAO"),
                                 cat->fieldByName(QStringLiteral("FORMATO_SERIE")).isNull() ? nullptr : colunaCat("SERIE_MODELO"),
                                 false);
        if (vNFE_Produtor_Rural == 1) {
          define(campoNota("ESPECIE"), par.fieldByName(QStringLiteral("ESPECIE_NFE_ENT_PRODUTOR_RURAL")).value());
          define(campoNota("SERIE"), par.fieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).value());
        }
      }
    }
    // 14.
    const bool complemento = flag("NOTA_COMPLEMENTO") == 1;
    for (const char* n : {"lblNFOrigem", "lblSerieNFOrigem"})
      mostra(findChild<QWidget*>(QLatin1String(n)), complemento);
    DBEdtNotaComplemento->setVisible(complemento);
    DBEdtSerieComplemento->setVisible(complemento);
    // Hidden fields must not keep values: a switch from a complement category to another would
    // otherwise save the old reference.
    if (!complemento) {
      define(campoNota("NOTA_COMPLEMENTO"), QVariant());
      define(campoNota("SERIE_COMPLEMENTO"), QVariant());
    }
    // 15.
    const std::initializer_list<QWidget*> numeracao{DBEdtEspecie, DBEdtSerie, DBEdtNumero, DBEdtDocumento, DBEdtNumeroComplemento};
    // With electronic invoicing on, a note the company prints itself takes its number from the
    // system, so the numbering fields are locked. They are locked for an existing invoice as well,
    // which keeps the number it has.
    if (lista() && lista()->utiliza_nfe == 1 && imprimeNota) {
      reabreParametrosNumeracao();
      zorda::data::Query& par = *Q_ParametrosNumeracao;
      if (inserindo) {
        QString tipo;
        if (devolucao) {
          tipo = QStringLiteral("DS");
          // Replaces the species and series step 13 may have written for the same return, so with
          // electronic invoicing this pair is the one that stays.
          define(campoNota("SERIE"), par.fieldByName(QStringLiteral("SERIE_DEVOLUCAO_SAIDA")).value());
          define(campoNota("ESPECIE"), par.fieldByName(QStringLiteral("ESPECIE_DEVOLUCAO_SAIDA")).value());
        } else {
          tipo = QStringLiteral("NE");
          define(campoNota("SERIE"), par.fieldByName(QStringLiteral("SERIE_MATERIA_PRIMA")).value());
          define(campoNota("ESPECIE"), par.fieldByName(QStringLiteral("ESPECIE_MATERIA_PRIMA")).value());
        }
        // Tested last, so the rural producer's numbering type takes the place of either type
        // chosen above.
        if (vNFE_Produtor_Rural == 1)
          tipo = QStringLiteral("NEP");
        auto n = abre(sql::kGerarNumeroNfe, {{"CODIGO_EMPRESA", empresa}, {"TIPO", tipo}});
        define(campoNota("NOTA_ENTRADA"), QVariant(double(n->field(0).asFloat())));
        // ORIGEM is "D" when the number was generated here and "M" in the other branch, where the
        // fields stay open for typing.
        define(campoNota("ORIGEM"), QVariant(QStringLiteral("D")));
      }
      for (QWidget* w : numeracao)
        w->setEnabled(false);
    } else {
      if (inserindo)
        define(campoNota("ORIGEM"), QVariant(QStringLiteral("M")));
      // Opens the fields again in case the previously chosen category had locked them.
      for (QWidget* w : numeracao)
        w->setEnabled(true);
      // An invoice in situation F keeps its species and series. For others the last argument
      // limits the species to new invoices, while the standard series is also written when
      // editing.
      if (!fechada) {
        aplicaEspecieSerieModelo(colunaCat("ESPECIE_PADRAO"), colunaCat("SERIE_PADRAO"),
                                 cat->fieldByName(QStringLiteral("FORMATO_SERIE")).isNull() ? nullptr : colunaCat("SERIE_MODELO"),
                                 true);
        if (vNFE_Produtor_Rural == 1) {
          reabreParametrosNumeracao();
          define(campoNota("ESPECIE"), Q_ParametrosNumeracao->fieldByName(QStringLiteral("ESPECIE_NFE_ENT_PRODUTOR_RURAL")).value());
          define(campoNota("SERIE"), Q_ParametrosNumeracao->fieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")).value());
        }
      }
    }
    // 16.
    PageControl1->setPageVisible(TS_DocumentosRelacionados, flag("RELACIONAR_DOCUMENTOS") == 1);
    // 17.
    exibeRecepcaoFisica(flag("POSSUI_RECEPCAO_FISICA") == 1, flag("SOLICITAR_BOLETIM_OCORRENCIA") == 1,
                        flag("POSSUI_RECEPCAO_MATERIAL") == 1);
    // 18.
    v_nf_importacao_cat108 = flag("IMPORTACAO") == 1 && flag("PORTARIA_CAT108_2013") == 1;
  }
  // 19.
  if (existe && !cat->fieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).isNull())
    obriga_ordem_compra = int(flag("OBRIGATORIO_ORDEM_COMPRA"));
  // 20.
  utiliza_workflow = abre(sql::kGrupoWorkflow, {})->field(0).asFloat() == 1 ? 1 : 0;
  // 21.
  pnlSolicitante->setVisible(utiliza_workflow == 1 && obriga_ordem_compra == 0 && contrato_despesa == 0);
  ajustaAlturaCabecalho();
  // 22.
  if (valida_comissao) {
    // Sales commission comes before the purchase groups when several flags are set. Among the
    // purchase flags, commission decides the title: with both set the group reads "Fechamento
    // Comissão Compra".
    grpComissaoVenda->setVisible(true);
    grpComissaoCompra->setVisible(false);
  } else if (valida_comissao_compra || valida_fechamento_frete_compra) {
    grpComissaoVenda->setVisible(false);
    grpComissaoCompra->setVisible(true);
    grpComissaoCompra->setTitle(valida_comissao_compra ? QStringLiteral("Fechamento Comissão Compra")
                                                       : QStringLiteral("Fechamento Frete Compra"));
  } else {
    grpComissaoVenda->setVisible(false);
    grpComissaoCompra->setVisible(false);
  }
  // 23.
  controlaBotoesBoletim(true);
  // 24.
  if (inserindo && campoNota("CODIGO_MODELO_DOCUMENTO").asString() == QLatin1String("55"))
    define(campoNota("ESPECIE"), QVariant(QStringLiteral("NFe")));
  // 25.
  if (Sender == DBEdtCategoria) {
    // Focus goes to the first field in this order that can take it. With the numbering fields
    // locked by step 15 and a hidden complement, only the partner's CNPJ is left as a candidate.
    // After the lookup button this is skipped, as the sender differs.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdtCNPJParceiro, DBEdtNumero, DBEdtDocumento, DBEdtNumeroComplemento,
                                                      DBEdtNotaComplemento, DBEdtSerieComplemento})
      if (w->isEnabled() && w->isVisibleTo(this)) {
        w->setFocus();
        break;
      }
  }
  // 26.
  AjustaAbaEnergia();
  // Called once the pages of the lower control have been shown or hidden by the steps above and by
  // AjustaAbaEnergia.
  exibePageControlInferior();
  AplicaPadroesTransporte();
  // Must stay after AplicaPadroesTransporte, which compares the record with this value. Going from
  // category 10 to 12, it sees 12 against 10 and writes the new defaults; updated earlier, it
  // would see 12 against 12 and, with the model unchanged, keep the old ones.
  v_sequencial_categoria_entrada_old = categoria.toDouble();
  // Depends on the key field having been enabled or disabled by ExibeChaveAcesso earlier in this
  // method.
  AtualizaPainelConsultaChave();
}

void TF_Nota_Entrada_Detalhe_Novo::reabreParametrosNumeracao() {
  // release() hands the result set over to the member, and reset() destroys the one held before.
  // References taken from the old set, such as the local par, must not be used after another call.
  Q_ParametrosNumeracao.reset(abre(sql::kParametrosNumeracao, {{"CODIGO_EMPRESA", campoNota("CODIGO_EMPRESA").value()}}).release());
}

// ---- document model

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit(TComponent*) {
  // The exit works only on a record being edited; the description, the id and the tabs follow the
  // code typed into it.
  if (!editando())
    return;
  const QString codigo = campoNota("CODIGO_MODELO_DOCUMENTO").asString().trimmed();
  if (codigo.isEmpty()) {
    // An empty code is accepted without a message: description and id are cleared, and the species
    // and series list and the key panel are still refreshed below.
    define(campoNota("DESCRICAO_MODELO_DOCUMENTO"), QVariant(QString()));
    define(campoNota("ID_MODELO_DOCUMENTO_EFD"), QVariant());
  } else {
    auto m = abre(sql::kModelo, {{"CODIGO", codigo}});
    if (m->isEmpty()) {
      define(campoNota("DESCRICAO_MODELO_DOCUMENTO"), QVariant(QString()));
      define(campoNota("ID_MODELO_DOCUMENTO_EFD"), QVariant());
      MessageDlg(QStringLiteral("Modelo do Documento inválido ou não cadastrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // The user is sent back to the field and Abort ends the exit. The remembered model is not
      // updated, so the next valid code is still compared with the last accepted one.
      DBEdtModelo->setFocus();
      Abort();
    }
    define(campoNota("DESCRICAO_MODELO_DOCUMENTO"), m->fieldByName(QStringLiteral("DESCRICAO")).value());
    define(campoNota("ID_MODELO_DOCUMENTO_EFD"), m->fieldByName(QStringLiteral("ID_MODELO_DOCUMENTO_EFD")).value());
    AjustaAbaEnergia();
    if (codigo != v_codigo_modelo_documento_old) {
      // Leaving the transport models hides the tab unless the category is a reversal. From 57 to
      // 55 the freight type and modality are cleared too; from 55 to 06 the tab is hidden and
      // nothing is cleared, as the old model was not a transport one.
      if (!modeloTransporte(codigo) && NFeEstorno != 1) {
        pgInferior->setPageVisible(TS_Transporte, false);
        if (modeloTransporte(v_codigo_modelo_documento_old)) {
          define(campoNota("TIPO_FRETE"), QVariant());
          define(campoNota("ID_MODALIDADE_TRANSPORTE"), QVariant());
          // findField returns null for an absent field, so a data set without this description is
          // accepted.
          if (Field* d = MainTable->findField(QStringLiteral("DESCRICAO_MODALIDADE_TRANSP")))
            define(*d, QVariant());
        }
      } else {
        pgInferior->setPageVisible(TS_Transporte, true);
        // Runs after the tab is made visible, since it returns at once on a hidden tab, and before
        // the remembered model is updated, since it uses that to tell whether the layout changed.
        AplicaPadroesTransporte();
      }
      exibePageControlInferior();
    }
    // Also needs the tab's visibility settled first: it does nothing while the transport tab is
    // hidden.
    AtualizaTransportadoraCTe();
    v_codigo_modelo_documento_old = codigo;
  }
  // Loads the species and series data for the new code. DBEdit3Exit reads FORMATO_SERIE from it,
  // so the series is formatted by the model last accepted here.
  reabre(Q_EspecieSerie, "CODIGO_MODELO_DOCUMENTO", codigo);
  ExibeChaveAcesso();
  AtualizaPainelConsultaChave();
  if (PnConsultaChaveAcesso->isVisibleTo(this)) {
    // The remembered key and the error mark belong to the former model. Both are reset before the
    // key's exit is run by hand.
    v_ChaveAcessoNfe.clear();
    ErroChaveAcessoSefaz = QStringLiteral("N");
    DBEdit_ChaveAcessoNFeExit(DBEdtChaveAcesso);
  }
  // Done after the key's exit, so for a model other than 55 no error mark set there remains.
  if (codigo != QLatin1String("55"))
    ErroChaveAcessoSefaz = QStringLiteral("N");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit(TComponent*) {
  if (!editando())
    return;
  const QString serie = campoNota("SERIE").asString().trimmed();
  if (serie.isEmpty())
    return;
  // Without a loaded model, or with one that has no series format, the series stays as typed.
  if (!Q_EspecieSerie.isActive() || Q_EspecieSerie.isEmpty() || Q_EspecieSerie.fieldByName(QStringLiteral("FORMATO_SERIE")).isNull())
    return;
  auto q = abre(sql::kSerieFormatada, {{"SERIE", serie}, {"CODIGO", campoNota("CODIGO_MODELO_DOCUMENTO").asString()}});
  if (!q->isEmpty()) {
    define(campoNota("SERIE"), QVariant(q->field(0).asString()));
    // The control is written as well as the record: define skips an equal value, and the text on
    // the screen may still differ from it, for instance by spaces around the series.
    DBEdtSerie->setText(q->field(0).asString());
  }
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaAbaEnergia() {
  const bool energia = modeloEnergia(campoNota("CODIGO_MODELO_DOCUMENTO").asString());
  // The tab follows the model even when the invoice is only browsed; the codes below are touched
  // only while editing.
  pgInferior->setPageVisible(TS_Energia, energia);
  if (!editando())
    return;
  if (energia) {
    auto p = abre(sql::kParametroEnergia, {{"CODIGO_EMPRESA", campoNota("CODIGO_EMPRESA").value()}});
    if (p->isEmpty())
      return;
    for (const char* c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"}) {
      Field& f = campoNota(c);
      const double padrao = p->fieldByName(QLatin1String(c)).asFloat();
      // The company's default fills only a code that is null or 0, and only if it is positive
      // itself. With a default of 3, a code of 0 becomes 3 and a code of 2 stays 2.
      if ((f.isNull() || f.asFloat() == 0) && padrao > 0)
        define(f, padrao);
    }
  } else {
    // Cleared to 0 (a null counts as cleared).
    for (const char* c : {"CODIGO_TIPO_LIGACAO", "CODIGO_GRUPO_TENSAO"})
      if (!campoNota(c).isNull() && campoNota(c).asFloat() != 0)
        campoNota(c).setAsFloat(0);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::travaTransporte(bool trava) {
  // A disabled parent disables its children in Qt, so the page itself is always enabled and the
  // lock is set on each control.
  TS_Transporte->setEnabled(true);
  // A style sheet set again polishes its control again (every close passes here): only a change is set.
  for (TDBEdit* e : {DBEdtModalidadeTransporte, DBEdtTransportadora, DBEdtPlaca, DBEdtUFPlaca, DBEdtOrigemFrete, DBEdtDestinoFrete,
                     DBEdtQuantidadeVolumes, DBEdtEspecieVolumes}) {
    e->setEnabled(!trava);
    if (e->styleSheet() != (trava ? kMenu : kBranco))
      e->setStyleSheet(trava ? kMenu : kBranco);
  }
  DBLookupModalidadeFrete->setEnabled(!trava);
  if (DBLookupModalidadeFrete->styleSheet() != (trava ? kMenu : kBranco))
    DBLookupModalidadeFrete->setStyleSheet(trava ? kMenu : kBranco);
  // Labels are found by type, so a label added to the tab follows the lock without being listed
  // here.
  for (TLabel* l : TS_Transporte->findChildren<TLabel*>())
    l->setEnabled(!trava);
  for (QWidget* w : std::initializer_list<QWidget*>{DBTextTransportadora, DBTextModalidadeTransporte, DBTextOrigemFrete, DBTextDestinoFrete,
                                                    btnModalidadeTransporte, btnTransportadora, btnOrigemFrete, btnDestinoFrete})
    w->setEnabled(!trava);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPadroesTransporte() {
  if (!TS_Transporte->TabVisible())
    return;
  // 1.
  if (!modeloTransporte(campoNota("CODIGO_MODELO_DOCUMENTO").asString())) {
    // Other models have no category defaults, so the tab is fully open. This comes before the
    // state check and therefore also undoes a lock while browsing.
    travaTransporte(false);
    return;
  }
  // 2, 3.
  if (!editando())
    return;
  // Everything is locked first, and the branches below open what the category leaves to the user.
  // An early return added after this line would leave the tab locked.
  travaTransporte(true);
  auto c = abre(sql::kCategoriaTransporte, {{"CATEGORIA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
  const QString sit = campoNota("SITUACAO").asString();
  // 4.
  if (c->isEmpty()) {
    // A category without transport settings fixes nothing, so the tab is opened again unless the
    // invoice is in situation F.
    if (sit != QLatin1String("F"))
      travaTransporte(false);
    return;
  }
  // True when neither category nor model changed since the last exit. The defaults are then not
  // written again, so a freight type the user has chosen survives passing through the category
  // field.
  const bool mesmoLayout = campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").asFloat() == v_sequencial_categoria_entrada_old &&
                           campoNota("CODIGO_MODELO_DOCUMENTO").asString() == v_codigo_modelo_documento_old;
  // 5. The category's freight modality locks its list; without one the list stays the user's.
  if (!c->fieldByName(QStringLiteral("TIPO_FRETE")).isNull()) {
    // The list must be open with the right XML version before a freight type is set; if step 11
    // already opened it, it is used as it is.
    if (!Q_ModalidadeFrete.isActive()) {
      Q_ModalidadeFrete.paramByName(QStringLiteral("VERSAO_XML_NFE")).setValue(Q_Parametros.fieldByName(QStringLiteral("VERSAO_XML")).value());
      Q_ModalidadeFrete.open();
    }
    if (!mesmoLayout)
      define(campoNota("TIPO_FRETE"), c->fieldByName(QStringLiteral("TIPO_FRETE")).value());
  } else {
    DBLookupModalidadeFrete->setEnabled(true);
    DBLookupModalidadeFrete->setStyleSheet(kBranco);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lblModalidadeFrete")))
      l->setEnabled(true);
  }
  // 6.
  if (!c->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).isNull()) {
    if (!mesmoLayout) {
      // The category's modality typed into its field and checked as the user's would be (its name and
      // plate switch filled); one no longer registered only takes its id.
      const QVariant id = c->fieldByName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).value();
      // The category stores the modality's id while the field takes its code, so the code is
      // looked up first.
      const QVariant codigo = RetornaValor(QStringLiteral("ZORDA_MAT.MODALIDADE_TRANSPORTE"), QStringLiteral("CODIGO_MODALIDADE_TRANSPORTE"),
                                           QStringLiteral("ID_MODALIDADE_TRANSPORTE"), QString(), id.toString());
      if (codigo.isValid() && !codigo.isNull()) {
        define(campoNota("CODIGO_MODALIDADE_TRANSPORTE"), codigo);
        // The code has to be in the record before this call, which stands in for the user leaving
        // the field.
        DBEdtModalidadeTransporteExit(DBEdtModalidadeTransporte);
      } else {
        define(campoNota("ID_MODALIDADE_TRANSPORTE"), id);
      }
    }
    // In situations C, F and R the tab stays locked with the category's values; in others those
    // values are only a proposal the user can change.
    if (sit != QLatin1String("C") && sit != QLatin1String("F") && sit != QLatin1String("R"))
      travaTransporte(false);
  } else {
    // Without the category's modality the user types it.
    DBEdtModalidadeTransporte->setEnabled(true);
    DBEdtModalidadeTransporte->setStyleSheet(kBranco);
    for (QWidget* w : std::initializer_list<QWidget*>{btnModalidadeTransporte, DBTextModalidadeTransporte})
      w->setEnabled(true);
    if (QWidget* l = findChild<QWidget*>(QStringLiteral("lblModalidadeTransporte")))
      l->setEnabled(true);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaTransportadoraCTe() {
  if (campoNota("CODIGO_MODELO_DOCUMENTO").asString() != QLatin1String("57") || !TS_Transporte->TabVisible())
    return;
  // Both partner codes must equal the remembered ones to skip the work. A carrier chosen by hand
  // is thus not replaced while the partner stays the same.
  if (campoNota("CODIGO_FORNECEDOR").asFloat() == v_codigo_fornecedor_old &&
      campoNota("CODIGO_CLIENTE").asFloat() == v_codigo_cliente_old)
    return;
  const bool inserindo = MainTable->state() == DataSetState::Insert;
  const bool cliente = !campoNota("CODIGO_CLIENTE").asString().trimmed().isEmpty();
  const double parceiro = cliente ? campoNota("CODIGO_CLIENTE").asFloat() : campoNota("CODIGO_FORNECEDOR").asFloat();
  Field& transportadora = campoNota("SEQUENCIAL_TRANSPORTADORA");
  // Without a partner a new invoice loses its carrier, while an existing one keeps the carrier it
  // was saved with.
  if (parceiro <= 0) {
    if (inserindo && !transportadora.isNull()) {
      transportadora.clear();
      campoNota("RAZAO_SOCIAL").clear();
    }
    return;
  }
  // The carrier whose registry entity is the partner's.
  auto e = abre(cliente ? sql::kEntidadeCliente : sql::kEntidadeFornecedor, {{"CODIGO", parceiro}});
  // A partner without a registry entity passes a null id; the case of no carrier found is handled
  // just below.
  auto t = abre(sql::kTransportadoraDaEntidade, {{"ID_ENTIDADE", e->isEmpty() ? QVariant() : e->field(0).value()}});
  // Then the carrier's exit (its plate; an inactive carrier refused), which checks only while the
  // carrier's button is enabled; the name is written here in any case.
  if (t->isEmpty()) {
    transportadora.clear();
    campoNota("RAZAO_SOCIAL").clear();
    DBEdtTransportadoraExit(DBEdtTransportadora);
    return;
  }
  const QVariant seq = t->fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value();
  const bool outra = transportadora.isNull() || transportadora.asFloat() != seq.toDouble();
  // The question appears only when an existing invoice already has a different carrier; a new
  // invoice or an empty carrier takes it without asking. If the user answers no, the stored
  // carrier stays and the exit below still runs for it.
  if (outra && (inserindo || transportadora.isNull() ||
                MessageDlg(QStringLiteral("Deseja alterar a Transportadora da aba de Transporte ?"), TMsgDlgType::mtConfirmation,
                           TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)) {
    transportadora.setValue(seq);
    campoNota("RAZAO_SOCIAL").setValue(t->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
  }
  DBEdtTransportadoraExit(DBEdtTransportadora);
}

// ---- access key

bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoSefazAtiva() {
  // Tested first so that other models cost no query.
  if (campoNota("CODIGO_MODELO_DOCUMENTO").asString() != QLatin1String("55"))
    return false;
  return abre(sql::kConsultaChaveAtiva, {{"CODIGO_EMPRESA", campoNota("CODIGO_EMPRESA").value()}})->field(0).asFloat() > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso() {
  const bool eletronico =
      abre(sql::kModeloEletronico, {{"ID", campoNota("ID_MODELO_DOCUMENTO_EFD").value()}})->field(0).asFloat() == 1;
  // The key can be typed only for an electronic model whose note the company does not print
  // itself. AtualizaPainelConsultaChave reads the resulting enabled state, so this method has to
  // run before it.
  const bool habilita = eletronico && campoNota("IMPRIME_NOTA").asFloat() == 0;
  DBEdtChaveAcesso->setEnabled(habilita);
  DBEdtChaveAcesso->setStyleSheet(habilita ? kBranco : kMenu);
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaPainelConsultaChave() {
  // The old result is removed and the timer stopped before anything is decided, so a tick still
  // pending for the former state does not fire while the panel is hidden.
  LblResultadoSefaz->setVisible(false);
  LblResultadoSefaz->clear();
  TimerSefaz->setEnabled(false);
  // Opened to insert a new invoice: also once the invoice was saved while it is being keyed in.
  const bool exibe = ConsultaChaveAcessoSefazAtiva() && DBEdtChaveAcesso->isEnabled() && auxT == 0 &&
                     campoNota("IMPORTADA").asFloat() == 0;
  // The model and company are checked first, then the key field, the way the screen was opened and
  // the import mark; one failing condition hides the panel and leaves the timer off.
  PnConsultaChaveAcesso->setVisible(exibe);
  if (exibe)
    TimerSefaz->setEnabled(true);
}

QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencial) {
  auto q = abre(sql::kSituacaoNfe, {{"SEQUENCIAL", sequencial}});
  // No row and a null situation are treated alike and give "D", so callers do not get an empty
  // text from either.
  return q->isEmpty() || q->field(0).isNull() ? QStringLiteral("D") : q->field(0).asString();
}

}  // namespace zorda::purchasing::inbound
