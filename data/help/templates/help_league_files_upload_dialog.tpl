<h2>League files upload dialog</h2>
<p>Send the files of an online league.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
