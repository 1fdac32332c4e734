<tr><th class="history_l history_caption" colspan="17">[%Position]</th></tr>
