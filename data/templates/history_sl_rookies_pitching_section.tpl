<tr><td class="history_th history_l history_caption" colspan="17">[%Position]</td></tr>
