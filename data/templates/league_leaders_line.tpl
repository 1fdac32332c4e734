<tr><td class="quarter">[%Box1]</td><td class="quarter">[%Box2]</td><td class="quarter">[%Box3]</td><td class="quarter">[%Box4]</td></tr>
