<tr><td class="line[%LINE]">[%NEWS_TEXT]</td></tr>
