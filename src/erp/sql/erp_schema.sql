-- Schema of the ERP database as far as the tax-file generator reads it: every table and column
-- its queries name, with the types that give the kinds they expect (CHAR where a width is fixed,
-- NUMERIC for money and quantities, TIMESTAMP where a date is cast from a moment).
-- Run statement by statement by CriaBancoErp; keep one statement per ';'.

CREATE TABLE PAIS (
  pais_id INTEGER NOT NULL PRIMARY KEY,
  pais_nome VARCHAR(60),
  pais_codigo_internacional VARCHAR(10)
);

CREATE TABLE UF (
  uf_id INTEGER NOT NULL PRIMARY KEY,
  uf_apelido CHAR(2),
  uf_nome VARCHAR(40),
  uf_fkpais_id INTEGER
);

-- cid_id is the IBGE municipality code.
CREATE TABLE CID (
  cid_id INTEGER NOT NULL PRIMARY KEY,
  cid_nome VARCHAR(60),
  cid_fkuf_id INTEGER
);

-- ent_idclasse: 'LIC' the licensed company, 'FOR' supplier, 'CLI' customer, 'TRA' carrier, 'POR' holder of titles.
CREATE TABLE ENT (
  ent_id INTEGER NOT NULL PRIMARY KEY,
  ent_idclasse VARCHAR(3),
  ent_nome VARCHAR(40),
  ent_apelido VARCHAR(30),
  ent_cnpjcpf VARCHAR(14),
  ent_suframa_id VARCHAR(10),
  ent_email VARCHAR(50)
);

CREATE TABLE ENT_DOC (
  entd_id INTEGER NOT NULL PRIMARY KEY,
  entd_fkent_id INTEGER NOT NULL,
  entdj_insce VARCHAR(15),
  entdj_inscm VARCHAR(15)
);

-- ente_tipo 1 is the main address.
CREATE TABLE ENT_END (
  ente_id INTEGER NOT NULL PRIMARY KEY,
  ente_fkent_id INTEGER NOT NULL,
  ente_tipo SMALLINT,
  ente_fkcid_id INTEGER,
  ente_cep VARCHAR(8),
  ente_end VARCHAR(50),
  ente_no VARCHAR(5),
  ente_compl VARCHAR(50),
  ente_bai VARCHAR(40),
  ente_tel1ddd VARCHAR(4),
  ente_tel1 VARCHAR(10),
  ente_tel3ddd VARCHAR(4),
  ente_tel3 VARCHAR(10)
);

CREATE TABLE ENT_CONTADOR (
  ctd_id INTEGER NOT NULL PRIMARY KEY,
  ctd_nome VARCHAR(30),
  ctd_cnpjcpf VARCHAR(14),
  ctd_crc VARCHAR(20),
  ctd_contab_cnpjcpf VARCHAR(14),
  ctd_cep VARCHAR(8),
  ctd_end VARCHAR(50),
  ctd_no VARCHAR(5),
  ctd_compl VARCHAR(50),
  ctd_bai VARCHAR(40),
  ctd_tel1ddd VARCHAR(4),
  ctd_tel1 VARCHAR(10),
  ctd_tel3ddd VARCHAR(4),
  ctd_tel3 VARCHAR(10),
  ctd_email VARCHAR(50),
  ctd_fkcid_id INTEGER
);

CREATE TABLE EMP_PRODUTO_UNDMEDIDA (
  und_id INTEGER NOT NULL PRIMARY KEY,
  und_apelido CHAR(2),
  und_nome VARCHAR(15)
);

CREATE TABLE EMP_ICMS (
  icm_id INTEGER NOT NULL PRIMARY KEY,
  icm_alqt NUMERIC(18,2)
);

CREATE TABLE EMP_CST (
  cst_id INTEGER NOT NULL PRIMARY KEY,
  cst_numero CHAR(3)
);

CREATE TABLE EMP_PRODUTO_CLASSFISCAL (
  clf_id INTEGER NOT NULL PRIMARY KEY,
  clf_nome VARCHAR(60),
  clf_fkcst_id INTEGER
);

CREATE TABLE FIN_DOCCENTROCUSTO (
  ccu_id INTEGER NOT NULL PRIMARY KEY,
  ccu_nome VARCHAR(35),
  ccu_ctacontabil VARCHAR(255),
  ccu_dtcad DATE,
  ccu_cod_nat_cc VARCHAR(2),
  ccu_ind_cta CHAR(1),
  ccu_idnivel_numerico INTEGER
);

CREATE TABLE EMP_CFOP (
  nat_id INTEGER NOT NULL PRIMARY KEY,
  nat_codigo VARCHAR(5),
  nat_nome VARCHAR(60),
  nat_fkccu_id INTEGER
);

CREATE TABLE PARAM_UF (
  puf_id INTEGER NOT NULL PRIMARY KEY,
  puf_fkclf_id INTEGER,
  puf_fkuf_id INTEGER,
  puf_fknat_id INTEGER
);

-- prd_fksit_id: 1 active, 2 inactive; prd_fkund1_id the main unit.
CREATE TABLE EMP_PRODUTO (
  prd_id INTEGER NOT NULL PRIMARY KEY,
  prd_nomecomp VARCHAR(60),
  prd_fksit_id SMALLINT,
  prd_fkund1_id INTEGER,
  prd_fkicm_id INTEGER,
  prd_fkclf_id INTEGER,
  prd_classificacao_item CHAR(2),
  prd_ncm VARCHAR(15),
  prd_tabela_tipi CHAR(3),
  prd_genero_item CHAR(2),
  prd_cod_lst_sped INTEGER,
  prd_cest_cod VARCHAR(15),
  prd_pis_sit_ent CHAR(2),
  prd_cofins_sit_ent CHAR(2),
  prd_pis_aliquota_ent NUMERIC(18,4),
  prd_cofins_aliquota_ent NUMERIC(18,4),
  prd_customedio NUMERIC(18,4),
  prd_pcovenda_emb1 NUMERIC(18,4),
  prd_estoque_anterior NUMERIC(18,4),
  prd_estoque_atual NUMERIC(18,4)
);

CREATE TABLE EMP_PRODUTO_FORNECEDOR (
  fpd_id INTEGER NOT NULL PRIMARY KEY,
  fpd_fkprd_id INTEGER NOT NULL,
  fpd_fkent_id INTEGER,
  fpd_codbarra VARCHAR(16)
);

-- nfe_emissor_documento: 'T' issued by the other party, 'P' by the company; nfe_lkbalanco_id marks a stock count.
CREATE TABLE EMP_ENTRADA (
  nfe_id INTEGER NOT NULL PRIMARY KEY,
  nfe_fkemitente_id INTEGER,
  nfe_fkloja_id INTEGER,
  nfe_emissor_documento CHAR(1),
  nfe_lkentd_cpfcnpj VARCHAR(14),
  nfe_modelonf CHAR(2),
  nfe_situacao_nfe_sped CHAR(2),
  nfe_serienf VARCHAR(3),
  nfe_subserienf CHAR(2),
  nfe_nf VARCHAR(15),
  nfe_nf_chaveacesso VARCHAR(44),
  nfe_dtemissao TIMESTAMP,
  nfe_dtmovimento TIMESTAMP,
  nfe_vlrnf NUMERIC(18,4),
  nfe_ind_pgto CHAR(1),
  nfe_vl_abat_nt NUMERIC(18,4),
  nfe_frete_indicador CHAR(1),
  nfe_fretevlrnf NUMERIC(18,4),
  nfe_vlrdoseguro NUMERIC(18,4),
  nfe_icmssubbasenf NUMERIC(18,4),
  nfe_icmssubvlrnf NUMERIC(18,4),
  nfe_ipivlr NUMERIC(18,4),
  nfe_lkbalanco_id INTEGER,
  nfe_msg_nf01 VARCHAR(2000),
  nfe_vinculo_nfs_id INTEGER,
  nfe_cod_doc_imp_sped CHAR(1),
  nfe_vlr_pis_sped NUMERIC(18,4),
  nfe_vlr_cof_sped NUMERIC(18,4),
  nfe_num_acdraw_sped VARCHAR(20),
  nfe_statusope VARCHAR(1)
);

CREATE TABLE EMP_ENTRADAI (
  nfei_id INTEGER NOT NULL PRIMARY KEY,
  nfei_nfe_id INTEGER NOT NULL,
  nfei_fkprd_id INTEGER NOT NULL,
  nfei_prd_numero_ordem INTEGER,
  nfei_lkprd_nome VARCHAR(40),
  nfei_lkund_base_sigla VARCHAR(6),
  nfei_lkund_fisica_sigla VARCHAR(6),
  nfei_cal_conv VARCHAR(100),
  nfei_fknat_id INTEGER,
  nfei_lknat_codigo VARCHAR(5),
  nfei_prdqtdemov NUMERIC(18,4),
  nfei_prdvlrunitario NUMERIC(18,4),
  nfei_vlritemnf NUMERIC(18,4),
  nfei_prd_vlr_desconto NUMERIC(18,4),
  nfei_vlroutrasdespnf NUMERIC(18,4),
  nfei_vlr_seguro NUMERIC(18,4),
  nfei_vlrfretenf NUMERIC(18,4),
  nfei_ind_mov_sped CHAR(1),
  nfei_prd_cst CHAR(3),
  nfei_cst_icms_sped VARCHAR(3),
  nfei_icmsbase NUMERIC(18,4),
  nfei_icmsal00 NUMERIC(18,4),
  nfei_icmsvlr00 NUMERIC(18,4),
  nfei_icmsreducao NUMERIC(18,4),
  nfei_icmssubbasenf NUMERIC(18,4),
  nfei_icmssubaliquotanf NUMERIC(18,4),
  nfei_icmssubvalornf NUMERIC(18,4),
  nfei_ind_apur_sped CHAR(1),
  nfei_cst_ipi_sped VARCHAR(2),
  nfei_ipibase NUMERIC(18,4),
  nfei_ipialiquota NUMERIC(18,4),
  nfei_ipivalor NUMERIC(18,4),
  nfei_cst_pis_sped VARCHAR(3),
  nfei_vl_bc_pis_sped NUMERIC(18,4),
  nfei_per_aliq_pis_sped NUMERIC(18,4),
  nfei_qtd_bc_pis_sped NUMERIC(18,4),
  nfei_vl_aliq_pis_sped NUMERIC(18,4),
  nfei_vlr_pis_sped NUMERIC(18,4),
  nfei_vlr_pisst_sped NUMERIC(18,4),
  nfei_cst_cofins_sped VARCHAR(3),
  nfei_vl_bc_cofins_sped NUMERIC(18,4),
  nfei_per_aliq_cofins_sped NUMERIC(18,4),
  nfei_qtd_bc_cofins_sped NUMERIC(18,4),
  nfei_vl_aliq_cofins_sped NUMERIC(18,4),
  nfei_vlr_cof_sped NUMERIC(18,4),
  nfei_vlr_cofst_sped NUMERIC(18,4),
  nfei_vlrcustocontabil NUMERIC(18,4),
  nfei_vlrcustodecompra NUMERIC(18,4),
  nfei_vlrcustomedio NUMERIC(18,4)
);

CREATE TABLE EMP_NFS_INF_ADICIONAIS (
  infadic_id INTEGER NOT NULL PRIMARY KEY,
  infadic_infcompl VARCHAR(5000)
);

-- Exit invoices (NF-e) and the second exit store, which shares their column names.

CREATE TABLE EMP_NFS (
  nfs_id INTEGER NOT NULL PRIMARY KEY,
  nfs_fkcliente_id INTEGER,
  nfs_fkloja_id INTEGER,
  nfs_ped_numero INTEGER,
  nfs_ped_dtemissao TIMESTAMP,
  nfs_nf_dtemissao TIMESTAMP,
  nfs_nf_tipo VARCHAR(10),
  nfs_finalidade VARCHAR(10),
  nfs_nf_finalidade VARCHAR(10),
  nfs_tipo_finalidade VARCHAR(10),
  nfs_situacao_nfe_sped CHAR(2),
  nfs_ind_pgto CHAR(1),
  nfs_vl_abat_nt NUMERIC(18,4),
  nfs_lktrs_frete CHAR(1),
  nfs_frete_vlr_nf NUMERIC(18,4),
  nfs_vlr_seguro NUMERIC(18,4),
  nfs_vlr_outrasdesp_nf NUMERIC(18,4),
  nfs_icms_sub_vlr NUMERIC(18,4),
  nfs_ipi_vlr NUMERIC(18,4),
  nfs_vlr_total_nf NUMERIC(18,4),
  nfs_vlr_desconto_nf NUMERIC(18,4),
  nfs_lkbalanco_id INTEGER,
  nfs_lk_infadic INTEGER,
  nfs_vinculo_nfe_id INTEGER,
  nfs_msg_nf01 VARCHAR(2000),
  nfs_statusope VARCHAR(1)
);

CREATE TABLE EMP_NFSLX (
  nfs_id INTEGER NOT NULL PRIMARY KEY,
  nfs_fkcliente_id INTEGER,
  nfs_fkloja_id INTEGER,
  nfs_ped_numero INTEGER,
  nfs_ped_dtemissao TIMESTAMP,
  nfs_nf_dtemissao TIMESTAMP,
  nfs_nf_tipo VARCHAR(10),
  nfs_finalidade VARCHAR(10),
  nfs_nf_finalidade VARCHAR(10),
  nfs_tipo_finalidade VARCHAR(10),
  nfs_situacao_nfe_sped CHAR(2),
  nfs_ind_pgto CHAR(1),
  nfs_vl_abat_nt NUMERIC(18,4),
  nfs_lktrs_frete CHAR(1),
  nfs_frete_vlr_nf NUMERIC(18,4),
  nfs_vlr_seguro NUMERIC(18,4),
  nfs_vlr_outrasdesp_nf NUMERIC(18,4),
  nfs_icms_sub_vlr NUMERIC(18,4),
  nfs_ipi_vlr NUMERIC(18,4),
  nfs_vlr_total_nf NUMERIC(18,4),
  nfs_vlr_desconto_nf NUMERIC(18,4),
  nfs_lkbalanco_id INTEGER,
  nfs_lk_infadic INTEGER,
  nfs_vinculo_nfe_id INTEGER,
  nfs_msg_nf01 VARCHAR(2000),
  nfs_statusope VARCHAR(1)
);

CREATE TABLE EMP_NFSI (
  nfsi_id INTEGER NOT NULL PRIMARY KEY,
  nfsi_nfs_id INTEGER NOT NULL,
  nfsi_fkprd_id INTEGER NOT NULL,
  nfsi_prd_numero_ordem INTEGER,
  nfsi_lkprd_nome VARCHAR(40),
  nfsi_prd_ncm VARCHAR(20),
  nfsi_prd_qtd_mov NUMERIC(18,4),
  nfsi_lkundemb_nome VARCHAR(6),
  nfsi_prd_vlr_total NUMERIC(18,4),
  nfsi_prd_vlr_desconto NUMERIC(18,4),
  nfsi_ind_mov_sped CHAR(1),
  nfsi_cst_icms_sped VARCHAR(3),
  nfsi_fkcfop INTEGER,
  nfsi_lkcfop_nome VARCHAR(60),
  nfsi_icms_base_calculo NUMERIC(18,4),
  nfsi_icms_per_alq NUMERIC(18,4),
  nfsi_icms_vlr_alq NUMERIC(18,4),
  nfsi_icms_prc_reducao NUMERIC(18,4),
  nfsi_icms_sub_base_calculo NUMERIC(18,4),
  nfsi_icms_sub_alq NUMERIC(18,4),
  nfsi_icms_sub_vlr NUMERIC(18,4),
  nfsi_ind_apur_sped CHAR(1),
  nfsi_cst_ipi_sped VARCHAR(2),
  nfsi_ipi_base_calculo NUMERIC(18,4),
  nfsi_ipi_per_alq NUMERIC(18,4),
  nfsi_ipi_vlr_alq NUMERIC(18,4),
  nfsi_cst_pis_sped VARCHAR(3),
  nfsi_vl_bc_pis_sped NUMERIC(18,4),
  nfsi_per_aliq_pis_sped NUMERIC(18,4),
  nfsi_qtd_bc_pis_sped NUMERIC(18,4),
  nfsi_vl_aliq_pis_sped NUMERIC(18,4),
  nfsi_vlr_pis_sped NUMERIC(18,4),
  nfsi_vlr_pisst_sped NUMERIC(18,4),
  nfsi_cst_cofins_sped VARCHAR(3),
  nfsi_vl_bc_cofins_sped NUMERIC(18,4),
  nfsi_per_aliq_cofins_sped NUMERIC(18,4),
  nfsi_qtd_bc_cofins_sped NUMERIC(18,4),
  nfsi_vl_aliq_cofins_sped NUMERIC(18,4),
  nfsi_vlr_cof_sped NUMERIC(18,4),
  nfsi_vlr_cofst_sped NUMERIC(18,4)
);

CREATE TABLE EMP_NFSLXI (
  nfsi_id INTEGER NOT NULL PRIMARY KEY,
  nfsi_nfs_id INTEGER NOT NULL,
  nfsi_fkprd_id INTEGER NOT NULL,
  nfsi_prd_numero_ordem INTEGER,
  nfsi_lkprd_nome VARCHAR(40),
  nfsi_prd_ncm VARCHAR(20),
  nfsi_prd_qtd_mov NUMERIC(18,4),
  nfsi_lkundemb_nome VARCHAR(6),
  nfsi_prd_vlr_total NUMERIC(18,4),
  nfsi_prd_vlr_desconto NUMERIC(18,4),
  nfsi_ind_mov_sped CHAR(1),
  nfsi_cst_icms_sped VARCHAR(3),
  nfsi_fkcfop INTEGER,
  nfsi_lkcfop_nome VARCHAR(60),
  nfsi_icms_base_calculo NUMERIC(18,4),
  nfsi_icms_per_alq NUMERIC(18,4),
  nfsi_icms_vlr_alq NUMERIC(18,4),
  nfsi_icms_prc_reducao NUMERIC(18,4),
  nfsi_icms_sub_base_calculo NUMERIC(18,4),
  nfsi_icms_sub_alq NUMERIC(18,4),
  nfsi_icms_sub_vlr NUMERIC(18,4),
  nfsi_ind_apur_sped CHAR(1),
  nfsi_cst_ipi_sped VARCHAR(2),
  nfsi_ipi_base_calculo NUMERIC(18,4),
  nfsi_ipi_per_alq NUMERIC(18,4),
  nfsi_ipi_vlr_alq NUMERIC(18,4),
  nfsi_cst_pis_sped VARCHAR(3),
  nfsi_vl_bc_pis_sped NUMERIC(18,4),
  nfsi_per_aliq_pis_sped NUMERIC(18,4),
  nfsi_qtd_bc_pis_sped NUMERIC(18,4),
  nfsi_vl_aliq_pis_sped NUMERIC(18,4),
  nfsi_vlr_pis_sped NUMERIC(18,4),
  nfsi_vlr_pisst_sped NUMERIC(18,4),
  nfsi_cst_cofins_sped VARCHAR(3),
  nfsi_vl_bc_cofins_sped NUMERIC(18,4),
  nfsi_per_aliq_cofins_sped NUMERIC(18,4),
  nfsi_qtd_bc_cofins_sped NUMERIC(18,4),
  nfsi_vl_aliq_cofins_sped NUMERIC(18,4),
  nfsi_vlr_cof_sped NUMERIC(18,4),
  nfsi_vlr_cofst_sped NUMERIC(18,4)
);

-- The authority's answer per exit invoice: nfsr_recibo_codstatus '100' authorised, '110'/'205'/'301' denied; nfsr_cancela_codstatus '135' cancelled.

CREATE TABLE EMP_NFS_RETORNO (
  nfsr_id INTEGER NOT NULL PRIMARY KEY,
  nfsr_fknfs_id INTEGER,
  nfsr_ped_numero INTEGER,
  nfsr_data_autorizacao TIMESTAMP,
  nfsr_recibo_codstatus CHAR(3),
  nfsr_cancela_codstatus CHAR(3),
  nfsr_cancela_protocolo VARCHAR(20),
  nfsr_nf_modelo VARCHAR(10),
  nfsr_nf_serie VARCHAR(10),
  nfsr_nf_numero VARCHAR(10),
  nfsr_chaveacesso VARCHAR(60),
  nfsr_inut_id VARCHAR(60),
  nfsr_inut_data TIMESTAMP
);

-- Point-of-sale documents (NFC-e) and their second store.

CREATE TABLE EMP_PDV (
  pdv_id INTEGER NOT NULL PRIMARY KEY,
  pdv_fkcliente_id INTEGER,
  pdv_fkloja_id INTEGER,
  pdv_ped_numero INTEGER,
  pdv_ped_dtemissao TIMESTAMP,
  pdv_nf_dtemissao TIMESTAMP,
  pdv_nf_tipo VARCHAR(10),
  pdv_finalidade VARCHAR(10),
  pdv_nf_finalidade VARCHAR(10),
  pdv_tipo_finalidade VARCHAR(10),
  pdv_situacao_nfe_sped CHAR(2),
  pdv_ind_pgto CHAR(1),
  pdv_vl_abat_nt NUMERIC(18,4),
  pdv_lktrs_frete CHAR(1),
  pdv_frete_vlr_nf NUMERIC(18,4),
  pdv_vlr_seguro NUMERIC(18,4),
  pdv_vlr_outrasdesp_nf NUMERIC(18,4),
  pdv_icms_sub_vlr NUMERIC(18,4),
  pdv_ipi_vlr NUMERIC(18,4),
  pdv_vlr_total_nf NUMERIC(18,4),
  pdv_vlr_desconto_nf NUMERIC(18,4),
  pdv_lkbalanco_id INTEGER,
  pdv_msg_nf01 VARCHAR(2000),
  pdv_statusope VARCHAR(1)
);

CREATE TABLE EMP_PDVLX (
  pdv_id INTEGER NOT NULL PRIMARY KEY,
  pdv_fkcliente_id INTEGER,
  pdv_fkloja_id INTEGER,
  pdv_ped_numero INTEGER,
  pdv_ped_dtemissao TIMESTAMP,
  pdv_nf_dtemissao TIMESTAMP,
  pdv_nf_tipo VARCHAR(10),
  pdv_finalidade VARCHAR(10),
  pdv_nf_finalidade VARCHAR(10),
  pdv_tipo_finalidade VARCHAR(10),
  pdv_situacao_nfe_sped CHAR(2),
  pdv_ind_pgto CHAR(1),
  pdv_vl_abat_nt NUMERIC(18,4),
  pdv_lktrs_frete CHAR(1),
  pdv_frete_vlr_nf NUMERIC(18,4),
  pdv_vlr_seguro NUMERIC(18,4),
  pdv_vlr_outrasdesp_nf NUMERIC(18,4),
  pdv_icms_sub_vlr NUMERIC(18,4),
  pdv_ipi_vlr NUMERIC(18,4),
  pdv_vlr_total_nf NUMERIC(18,4),
  pdv_vlr_desconto_nf NUMERIC(18,4),
  pdv_lkbalanco_id INTEGER,
  pdv_msg_nf01 VARCHAR(2000),
  pdv_statusope VARCHAR(1)
);

CREATE TABLE EMP_PDVI (
  pdvi_id INTEGER NOT NULL PRIMARY KEY,
  pdvi_pdv_id INTEGER NOT NULL,
  pdvi_fkprd_id INTEGER NOT NULL,
  pdvi_prd_numero_ordem INTEGER,
  pdvi_lkprd_nome VARCHAR(40),
  pdvi_prd_ncm VARCHAR(20),
  pdvi_prd_qtd_mov NUMERIC(18,4),
  pdvi_lkundemb_nome VARCHAR(6),
  pdvi_prd_vlr_total NUMERIC(18,4),
  pdvi_prd_vlr_desconto NUMERIC(18,4),
  pdvi_ind_mov_sped CHAR(1),
  pdvi_cst_icms_sped VARCHAR(3),
  pdvi_fkcfop INTEGER,
  pdvi_lkcfop_nome VARCHAR(60),
  pdvi_icms_base_calculo NUMERIC(18,4),
  pdvi_icms_per_alq NUMERIC(18,4),
  pdvi_icms_vlr_alq NUMERIC(18,4),
  pdvi_icms_prc_reducao NUMERIC(18,4),
  pdvi_icms_sub_base_calculo NUMERIC(18,4),
  pdvi_icms_sub_alq NUMERIC(18,4),
  pdvi_icms_sub_vlr NUMERIC(18,4),
  pdvi_ind_apur_sped CHAR(1),
  pdvi_cst_ipi_sped VARCHAR(2),
  pdvi_ipi_base_calculo NUMERIC(18,4),
  pdvi_ipi_per_alq NUMERIC(18,4),
  pdvi_ipi_vlr_alq NUMERIC(18,4),
  pdvi_cst_pis_sped VARCHAR(3),
  pdvi_vl_bc_pis_sped NUMERIC(18,4),
  pdvi_per_aliq_pis_sped NUMERIC(18,4),
  pdvi_qtd_bc_pis_sped NUMERIC(18,4),
  pdvi_vl_aliq_pis_sped NUMERIC(18,4),
  pdvi_vlr_pis_sped NUMERIC(18,4),
  pdvi_vlr_pisst_sped NUMERIC(18,4),
  pdvi_cst_cofins_sped VARCHAR(3),
  pdvi_vl_bc_cofins_sped NUMERIC(18,4),
  pdvi_per_aliq_cofins_sped NUMERIC(18,4),
  pdvi_qtd_bc_cofins_sped NUMERIC(18,4),
  pdvi_vl_aliq_cofins_sped NUMERIC(18,4),
  pdvi_vlr_cof_sped NUMERIC(18,4),
  pdvi_vlr_cofst_sped NUMERIC(18,4)
);

CREATE TABLE EMP_PDVLXI (
  pdvi_id INTEGER NOT NULL PRIMARY KEY,
  pdvi_pdv_id INTEGER NOT NULL,
  pdvi_fkprd_id INTEGER NOT NULL,
  pdvi_prd_numero_ordem INTEGER,
  pdvi_lkprd_nome VARCHAR(40),
  pdvi_prd_ncm VARCHAR(20),
  pdvi_prd_qtd_mov NUMERIC(18,4),
  pdvi_lkundemb_nome VARCHAR(6),
  pdvi_prd_vlr_total NUMERIC(18,4),
  pdvi_prd_vlr_desconto NUMERIC(18,4),
  pdvi_ind_mov_sped CHAR(1),
  pdvi_cst_icms_sped VARCHAR(3),
  pdvi_fkcfop INTEGER,
  pdvi_lkcfop_nome VARCHAR(60),
  pdvi_icms_base_calculo NUMERIC(18,4),
  pdvi_icms_per_alq NUMERIC(18,4),
  pdvi_icms_vlr_alq NUMERIC(18,4),
  pdvi_icms_prc_reducao NUMERIC(18,4),
  pdvi_icms_sub_base_calculo NUMERIC(18,4),
  pdvi_icms_sub_alq NUMERIC(18,4),
  pdvi_icms_sub_vlr NUMERIC(18,4),
  pdvi_ind_apur_sped CHAR(1),
  pdvi_cst_ipi_sped VARCHAR(2),
  pdvi_ipi_base_calculo NUMERIC(18,4),
  pdvi_ipi_per_alq NUMERIC(18,4),
  pdvi_ipi_vlr_alq NUMERIC(18,4),
  pdvi_cst_pis_sped VARCHAR(3),
  pdvi_vl_bc_pis_sped NUMERIC(18,4),
  pdvi_per_aliq_pis_sped NUMERIC(18,4),
  pdvi_qtd_bc_pis_sped NUMERIC(18,4),
  pdvi_vl_aliq_pis_sped NUMERIC(18,4),
  pdvi_vlr_pis_sped NUMERIC(18,4),
  pdvi_vlr_pisst_sped NUMERIC(18,4),
  pdvi_cst_cofins_sped VARCHAR(3),
  pdvi_vl_bc_cofins_sped NUMERIC(18,4),
  pdvi_per_aliq_cofins_sped NUMERIC(18,4),
  pdvi_qtd_bc_cofins_sped NUMERIC(18,4),
  pdvi_vl_aliq_cofins_sped NUMERIC(18,4),
  pdvi_vlr_cof_sped NUMERIC(18,4),
  pdvi_vlr_cofst_sped NUMERIC(18,4)
);

CREATE TABLE EMP_PDV_RETORNO (
  pdvr_id INTEGER NOT NULL PRIMARY KEY,
  pdvr_fkpdv_id INTEGER,
  pdvr_ped_numero INTEGER,
  pdvr_data_autorizacao TIMESTAMP,
  pdvr_recibo_codstatus CHAR(3),
  pdvr_cancela_codstatus CHAR(3),
  pdvr_cancela_protocolo VARCHAR(20),
  pdvr_nf_modelo VARCHAR(10),
  pdvr_nf_serie VARCHAR(10),
  pdvr_nf_numero VARCHAR(10),
  pdvr_chaveacesso VARCHAR(60),
  pdvr_inut_id VARCHAR(60),
  pdvr_inut_data TIMESTAMP
);

CREATE TABLE EMP_CTE (
  cte_id INTEGER NOT NULL PRIMARY KEY,
  cte_lkemitente_id INTEGER,
  cte_lknat_id INTEGER,
  cte_lknat_cod VARCHAR(5),
  cte_dtemissao TIMESTAMP,
  cte_ufsigla_emitente CHAR(2),
  cte_ufsigla_destinatario CHAR(2),
  cte_modelo VARCHAR(10),
  cte_prot_codstatus VARCHAR(10),
  cte_serie VARCHAR(10),
  cte_ct_numero VARCHAR(10),
  cte_prot_chave VARCHAR(60),
  cte_tp_cte CHAR(1),
  cte_infcarga_vlcarga NUMERIC(18,4),
  cte_vltot_prestserv NUMERIC(18,4),
  cte_imp_cst_icms00 CHAR(2),
  cte_imp_cst_icms20 CHAR(2),
  cte_imp_cst_icms45 CHAR(2),
  cte_imp_cst_icms90 CHAR(2),
  cte_imp_icmsoutrasuf_cst CHAR(2),
  cte_imp_icmssn_cst CHAR(2),
  cte_imp_percaliq_icms00 NUMERIC(18,2),
  cte_imp_percaliq_icms20 NUMERIC(18,2),
  cte_imp_percaliq_icmsstret60 NUMERIC(18,2),
  cte_imp_percaliq_icms90 NUMERIC(18,4),
  cte_imp_icmsoutrasuf_percaliq NUMERIC(18,4),
  cte_imp_vlbc_icms00 NUMERIC(18,4),
  cte_imp_vlbc_icms20 NUMERIC(18,4),
  cte_imp_vlbc_icmsstret60 NUMERIC(18,4),
  cte_imp_vlbc_icms90 NUMERIC(18,4),
  cte_imp_icmsoutrasuf_vlbc NUMERIC(18,4),
  cte_imp_vl_icms00 NUMERIC(18,4),
  cte_imp_vl_icms20 NUMERIC(18,4),
  cte_imp_vl_icmsstret60 NUMERIC(18,4),
  cte_imp_vl_icms90 NUMERIC(18,4),
  cte_imp_icmsoutrasuf_vlr NUMERIC(18,4),
  cte_codcid_inicio INTEGER,
  cte_codcid_fim INTEGER
);

CREATE TABLE EMP_CTE_NFREF (
  ctenf_id INTEGER NOT NULL PRIMARY KEY,
  ctenf_fkcte_id INTEGER NOT NULL,
  ctenf_fknfe_id INTEGER,
  ctenf_chave_nf VARCHAR(44)
);

-- Receipts of exit invoices and the receivable titles they raise (tar_fkpor_id: the holder).
CREATE TABLE EMP_RECEBIMENTO (
  erec_id INTEGER NOT NULL PRIMARY KEY,
  erec_fkdoc_id INTEGER,
  erec_data TIMESTAMP
);

CREATE TABLE FIN_TITAR (
  tar_id INTEGER NOT NULL PRIMARY KEY,
  tar_fkrec_id INTEGER,
  tar_fkpor_id INTEGER,
  tar_fkdoc_id INTEGER,
  tar_titvlro NUMERIC(18,4),
  tar_dtvencimento TIMESTAMP
);

-- Indexes on the join and period columns: the month is read by date and by document key.

CREATE INDEX IX_ENTD_FKENT_ID ON ENT_DOC (entd_fkent_id);

CREATE INDEX IX_ENTE_FKENT_ID ON ENT_END (ente_fkent_id);

CREATE INDEX IX_FPD_FKPRD_ID ON EMP_PRODUTO_FORNECEDOR (fpd_fkprd_id);

CREATE INDEX IX_NFE_DTMOVIMENTO ON EMP_ENTRADA (nfe_dtmovimento);

CREATE INDEX IX_NFE_NF_CHAVEACESSO ON EMP_ENTRADA (nfe_nf_chaveacesso);

CREATE INDEX IX_NFE_FKEMITENTE_ID ON EMP_ENTRADA (nfe_fkemitente_id);

CREATE INDEX IX_NFEI_NFE_ID ON EMP_ENTRADAI (nfei_nfe_id);

CREATE INDEX IX_NFEI_FKPRD_ID ON EMP_ENTRADAI (nfei_fkprd_id);

CREATE INDEX IX_NFSI_NFS_ID ON EMP_NFSI (nfsi_nfs_id);

CREATE INDEX IX_NFSI_FKPRD_ID ON EMP_NFSI (nfsi_fkprd_id);

CREATE INDEX IX_NFSI_NFS_ID_LX ON EMP_NFSLXI (nfsi_nfs_id);

CREATE INDEX IX_NFS_PED_NUMERO_LX ON EMP_NFSLX (nfs_ped_numero);

CREATE INDEX IX_NFSR_FKNFS_ID ON EMP_NFS_RETORNO (nfsr_fknfs_id);

CREATE INDEX IX_NFSR_DATA_AUTORIZACAO ON EMP_NFS_RETORNO (nfsr_data_autorizacao);

CREATE INDEX IX_NFSR_PED_NUMERO ON EMP_NFS_RETORNO (nfsr_ped_numero);

CREATE INDEX IX_PDVI_PDV_ID ON EMP_PDVI (pdvi_pdv_id);

CREATE INDEX IX_PDVI_FKPRD_ID ON EMP_PDVI (pdvi_fkprd_id);

CREATE INDEX IX_PDVI_FKPRD_CFOP ON EMP_PDVI (pdvi_fkprd_id, pdvi_fkcfop);

CREATE INDEX IX_PDVI_PDV_ID_LX ON EMP_PDVLXI (pdvi_pdv_id);

CREATE INDEX IX_PDV_PED_NUMERO_LX ON EMP_PDVLX (pdv_ped_numero);

CREATE INDEX IX_PDVR_FKPDV_ID ON EMP_PDV_RETORNO (pdvr_fkpdv_id);

CREATE INDEX IX_PDVR_DATA_AUTORIZACAO ON EMP_PDV_RETORNO (pdvr_data_autorizacao);

CREATE INDEX IX_PDVR_PED_NUMERO ON EMP_PDV_RETORNO (pdvr_ped_numero);

CREATE INDEX IX_CTE_DTEMISSAO ON EMP_CTE (cte_dtemissao);

CREATE INDEX IX_CTENF_FKCTE_ID ON EMP_CTE_NFREF (ctenf_fkcte_id);

CREATE INDEX IX_EREC_FKDOC_ID ON EMP_RECEBIMENTO (erec_fkdoc_id);

CREATE INDEX IX_TAR_FKREC_ID ON FIN_TITAR (tar_fkrec_id);
