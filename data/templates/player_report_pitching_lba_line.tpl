<tr><td class="lba_cell">[%Box1]</td><td class="lba_cell">[%Box2]</td><td class="lba_cell">[%Box3]</td><td class="lba_cell">[%Box4]</td><td class="lba_cell">[%Box5]</td></tr>
