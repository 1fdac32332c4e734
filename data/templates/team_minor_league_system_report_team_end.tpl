<p class="spacer">&#160;</p>
