<tr><td class="history_half">[%Box1]</td><td class="history_half">[%Box2]</td></tr>
