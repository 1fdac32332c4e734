<p class="hnav">[%VERSION] - [%FILENAME]</p>
