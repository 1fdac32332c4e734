<h2>Game Setup: options online</h2>
<p>The online league: the commissioner, the file exchange and the e-mails.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
