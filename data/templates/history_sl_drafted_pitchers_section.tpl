<tr><td class="history_th history_l history_caption" colspan="19">[%Position]</td></tr>
