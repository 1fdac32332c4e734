<tr><td class="history_box">[%Box1]</td><td class="history_box">[%Box2]</td><td class="history_box">[%Box3]</td><td class="history_box">[%Box4]</td></tr>
