<tr><td class="history_th history_l history_caption" colspan="20">[%Position]</td></tr>
