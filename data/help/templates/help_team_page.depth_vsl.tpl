<h2>Team Page: depth vsl</h2>
<p>Who replaces whom against left-handers.</p>
<p>The other tabs of the screen are listed in the <a href="help_index.html">help index</a>.</p>
